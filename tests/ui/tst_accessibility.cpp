// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "ErrorBoxWatcher.h"
#include "ShownFormSuite.h"

#include "controls/TApplication.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>

using controls::Application;

namespace {

// Every accessibility event the application raises, as assistive technology
// would receive it through the bridge.
QList<QPair<QObject *, QAccessible::Event>> announced;

void recordUpdate(QAccessibleEvent *event)
{
    announced.append({event->object(), event->type()});
}

QString accessibleText(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(which) : QStringLiteral("<no interface>");
}

// The text of the panel's caption, as assistive technology reads it: the
// text inside the panel that names it.
QString captionText()
{
    QAccessibleInterface *caption = QAccessible::queryAccessibleInterface(Form1->Panel1)->child(0);
    QAccessibleTextInterface *text = caption ? caption->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no caption text>");
}

} // namespace

class tst_Accessibility : public ShownFormSuite
{
    Q_OBJECT

private:
    void beforeShow() override { announced.clear(); }

private slots:
    void initTestCase()
    {
        // The test command starts the accessibility bus and asks Qt's bridge
        // to stay on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), as a running screen
        // reader would; events are then recorded here instead of sent.
        // Without them the bridge never comes up: say so at once instead of
        // waiting for it.
        const auto missing = [](const char *what) {
            return QByteArray("this test needs the accessibility bus that ./dev.sh test starts: "
                              "a D-Bus session with org.a11y.Bus on it, and "
                              "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; ")
                + what;
        };
        const QDBusConnection session = QDBusConnection::sessionBus();
        QVERIFY2(qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"),
            missing("QT_LINUX_ACCESSIBILITY_ALWAYS_ON is not set").constData());
        QVERIFY2(session.isConnected(), missing("there is no session bus").constData());
        QVERIFY2(session.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")),
            missing("org.a11y.Bus is not running on the session bus").constData());
        // The bridge connects to the accessibility bus in the background.
        QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000),
            missing("Qt's accessibility bridge did not come up").constData());
        QAccessible::installUpdateHandler(recordUpdate);
    }

    void controlsExposeTheirTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("weight label") << "Label1" << QAccessible::StaticText << "Введите вес";
        QTest::newRow("height label") << "Label2" << QAccessible::StaticText << "Введите рост";
        QTest::newRow("weight field named by its label")
            << "Edit1" << QAccessible::EditableText << "Введите вес";
        QTest::newRow("height field named by its label")
            << "Edit2" << QAccessible::EditableText << "Введите рост";
        QTest::newRow("button") << "Button1" << QAccessible::Button << "OK";
        QTest::newRow("window") << "Form1" << QAccessible::Window << "Кварбел";
        QTest::newRow("panel before any verdict") << "Panel1" << QAccessible::Notification << "";
    }

    void controlsExposeTheirTexts()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, accessibleName);
        QObject *object = name == QLatin1String("Form1") ? static_cast<QObject *>(Form1)
                                                         : Form1->findChild<QObject *>(name);
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
        QVERIFY(interface);
        QCOMPARE(interface->role(), role);
        QCOMPARE(interface->text(QAccessible::Name), accessibleName);
    }

    // Qt names a minimized window by its icon text; the window keeps its
    // caption as its name whatever its state, and a new caption follows.
    void windowKeepsItsNameMinimized()
    {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(Form1);
        Form1->setWindowState(Qt::WindowMinimized);
        QVERIFY(Form1->isMinimized());
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Кварбел"));
        Form1->setWindowTitle(QStringLiteral("Другое"));
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Другое"));
        Form1->setWindowState(Qt::WindowNoState);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Другое"));
    }

    void labelsAreLinkedToTheirFields()
    {
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(Form1->Edit1);
        const auto labelledBy = field->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), static_cast<QObject *>(Form1->Label1));
        QCOMPARE(accessibleText(Form1->Edit2, QAccessible::Value), QString());
        Form1->Edit2->setText(QStringLiteral("170"));
        QCOMPARE(accessibleText(Form1->Edit2, QAccessible::Value), QStringLiteral("170"));
    }

    void panelAnnouncesEachNewVerdict()
    {
        Form1->Edit1->setText(QStringLiteral("80"));
        Form1->Edit2->setText(QStringLiteral("170"));
        announced.clear();
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(captionText(), QStringLiteral("Вам надо похудеть на10кг."));
        QVERIFY(announced.contains(
            qMakePair(static_cast<QObject *>(Form1->Panel1), QAccessible::NameChanged)));

        announced.clear();
        Form1->Edit1->setText(QStringLiteral("70"));
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(captionText(), QStringLiteral("Ваш вес оптимален"));
        QVERIFY(announced.contains(
            qMakePair(static_cast<QObject *>(Form1->Panel1), QAccessible::NameChanged)));
    }

    // The form's texts are Russian, the error box's English: each text says
    // so to a reader that asks, in one run over the whole text.
    void textsSayTheirLanguage()
    {
        Form1->Edit1->setText(QStringLiteral("80"));
        Form1->Edit2->setText(QStringLiteral("170"));
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        int start = 0;
        int end = 0;
        for (QObject *label : {Form1->Label1, Form1->Label2}) {
            QAccessibleTextInterface *text
                = QAccessible::queryAccessibleInterface(label)->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), static_cast<QLabel *>(label)->text());
            QCOMPARE(text->attributes(0, &start, &end), QStringLiteral("language:ru;"));
            QCOMPARE(QPoint(start, end), QPoint(0, text->characterCount()));
        }
        for (QObject *field : {Form1->Edit1, Form1->Edit2}) {
            QCOMPARE(QAccessible::queryAccessibleInterface(field)->textInterface()->attributes(
                         0, &start, &end),
                QStringLiteral("language:ru;"));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Panel1)
                     ->child(0)
                     ->textInterface()
                     ->attributes(0, &start, &end),
            QStringLiteral("language:ru;"));

        Form1->Edit1->setText(QStringLiteral("abc"));
        QString message;
        QString messageAttributes;
        const ErrorBoxWatcher watcher(ErrorBoxWatcher::NextBox, [&](QMessageBox &box) {
            QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&box);
            for (int i = 0; i < interface->childCount(); ++i) {
                QAccessibleTextInterface *text = interface->child(i)->textInterface();
                if (text && interface->child(i)->role() == QAccessible::StaticText) {
                    message = text->text(0, text->characterCount());
                    messageAttributes = text->attributes(0, &start, &end);
                }
            }
        });
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(message, QStringLiteral("'abc' is not a valid integer value."));
        QCOMPARE(messageAttributes, QStringLiteral("language:en;"));
    }

    void panelIsDescribedBeforeAnyVerdict()
    {
        QCOMPARE(
            accessibleText(Form1->Panel1, QAccessible::Description), QStringLiteral("Оценка веса"));
    }

    // A screen reader reads a notification out when it shows: every OK that
    // gives a verdict shows the panel's anew, the same verdict again too,
    // and an OK that fails does not.
    void eachVerdictShowsThePanelsNotification()
    {
        const auto shown = [] {
            return announced.count(
                qMakePair(static_cast<QObject *>(Form1->Panel1), QAccessible::ObjectShow));
        };
        Form1->Edit1->setText(QStringLiteral("80"));
        Form1->Edit2->setText(QStringLiteral("170"));
        announced.clear();
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(shown(), 1);
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(shown(), 2);
        Form1->Edit1->setText(QStringLiteral("70"));
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(shown(), 3);

        Form1->Edit1->setText(QStringLiteral("abc"));
        const ErrorBoxWatcher closer;
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(shown(), 3);
        // Nor does the focus move: OK keeps it.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form1->Button1));
    }

    void errorBoxExposesTitleAndText()
    {
        Form1->Edit1->setText(QStringLiteral("abc"));
        QString boxName;
        QString boxTexts;
        const ErrorBoxWatcher watcher(ErrorBoxWatcher::NextBox, [&](QMessageBox &box) {
            QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&box);
            boxName = interface->text(QAccessible::Name);
            // The message is read from the box's descendants, as a screen
            // reader walking the dialog does.
            const std::function<void(QAccessibleInterface *)> walk
                = [&](QAccessibleInterface *node) {
                      for (int i = 0; i < node->childCount(); ++i) {
                          boxTexts += node->child(i)->text(QAccessible::Name) + u'\n';
                          walk(node->child(i));
                      }
                  };
            walk(interface);
        });
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(boxName, Application->Title());
        QVERIFY2(boxTexts.contains(QStringLiteral("'abc' is not a valid integer value.")),
            qPrintable(boxTexts));
        QVERIFY(boxTexts.contains(QStringLiteral("OK")));
    }

    // The row that holds OK is a plain container labelled by the message
    // (which carries the message to a braille display), while the message
    // itself labels nothing (so that it is still read as the box's text).
    void errorBoxButtonsAreLabelledByItsMessage()
    {
#ifdef Q_OS_WIN
        QSKIP("readers on Windows show no containers around the focus");
#endif
        Form1->Edit1->setText(QStringLiteral("abc"));
        QAccessible::Role rowRole = QAccessible::NoRole;
        QString rowLabel;
        qsizetype messageLabels = -1;
        const ErrorBoxWatcher watcher(ErrorBoxWatcher::NextBox, [&](QMessageBox &box) {
            QAccessibleInterface *ok
                = QAccessible::queryAccessibleInterface(box.button(QMessageBox::Ok));
            QAccessibleInterface *row = ok ? ok->parent() : nullptr;
            if (!row)
                return;
            rowRole = row->role();
            const auto labels = row->relations(QAccessible::Label);
            if (labels.size() == 1) {
                rowLabel = labels.first().first->text(QAccessible::Name);
                messageLabels = labels.first().first->relations().size();
            }
        });
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(rowRole, QAccessible::Client);
        QCOMPARE(rowLabel, QStringLiteral("'abc' is not a valid integer value."));
        QCOMPARE(messageLabels, 0);
    }
};

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
