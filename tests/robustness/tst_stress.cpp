// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// Many presses of OK, good and bad texts in turn: every press gets its
// verdict or its error box, and nothing is left behind by the boxes.

#include "ErrorBoxWatcher.h"
#include "ShownFormSuite.h"

#include "controls/ErrorBox.h"
#include "controls/TApplication.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>

#include <memory>

namespace {

struct GoodPress
{
    const char *weight;
    const char *height;
    const char *verdict;
};

struct BadPress
{
    const char *weight;
    const char *height;
    const char *error;
};

// Each good press gives another verdict than the one before it, so a press
// that did nothing would be seen.
const GoodPress goodPresses[] = {
    {"80", "170", "Вам надо похудеть на10кг."},
    {"65", "170", "Вам надо поправиться на5кг."},
    {"70", "170", "Ваш вес оптимален"},
    {"$5A", "0xAA", "Вам надо похудеть на20кг."},
    {"  -5", "+200", "Вам надо поправиться на105кг."},
};

const BadPress badPresses[] = {
    {"abc", "170", "'abc' is not a valid integer value."},
    {"80", "", "'' is not a valid integer value."},
    {"2147483648", "170", "'2147483648' is not a valid integer value."},
    {"80", "17 0", "'17 0' is not a valid integer value."},
    {"heavy", "tall", "'heavy' is not a valid integer value."},
};

} // namespace

class tst_Stress : public ShownFormSuite
{
    Q_OBJECT

private:
    void afterShow() override { Form1->Button1->setFocus(Qt::OtherFocusReason); }

    // Presses OK `count` times, a good press and a bad one in turn, and
    // checks each outcome as it comes.
    void pressAlternately(int count)
    {
        const qsizetype objectsBefore = Form1->findChildren<QObject *>().size();
        const qsizetype widgetsBefore = QApplication::allWidgets().size();

        ErrorBoxWatcher closer(ErrorBoxWatcher::EveryBox);
        int wrongVerdicts = 0;
        int wrongErrors = 0;
        QString lastVerdict;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < count; ++i) {
            const bool good = i % 2 == 0;
            const int row = (i / 2) % int(good ? std::size(goodPresses) : std::size(badPresses));
            const char *weight = good ? goodPresses[row].weight : badPresses[row].weight;
            const char *height = good ? goodPresses[row].height : badPresses[row].height;
            Form1->Edit1->setText(QString::fromUtf8(weight));
            Form1->Edit2->setText(QString::fromUtf8(height));
            const int boxesBefore = closer.count;
            QTest::keyClick(Form1->Button1, Qt::Key_Space);
            if (good) {
                lastVerdict = QString::fromUtf8(goodPresses[row].verdict);
                wrongVerdicts
                    += closer.count != boxesBefore || Form1->Panel1->text() != lastVerdict;
            } else {
                // The box came and went within the press, and the verdict of
                // the good press before it stayed.
                wrongErrors += closer.count != boxesBefore + 1
                    || closer.seen.text != QString::fromUtf8(badPresses[row].error)
                    || Form1->Panel1->text() != lastVerdict;
            }
        }
        qInfo("%d presses in %lld ms", count, qlonglong(clock.elapsed()));

        QCOMPARE(wrongVerdicts, 0);
        QCOMPARE(wrongErrors, 0);
        QCOMPARE(closer.count, count / 2);
        QCOMPARE(Form1->Edit1->text(),
            QString::fromUtf8(badPresses[(count / 2 - 1) % int(std::size(badPresses))].weight));

        // The boxes are gone, and so is everything made for them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{Form1});
        QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
        QCOMPARE(Form1->findChildren<QObject *>().size(), objectsBefore);

        // And the window still works as on the first press.
        Form1->Edit1->setText(QStringLiteral("80"));
        Form1->Edit2->setText(QStringLiteral("170"));
        QTest::keyClick(Form1->Button1, Qt::Key_Return);
        QCOMPARE(Form1->Panel1->text(), QStringLiteral("Вам надо похудеть на10кг."));
        QTRY_VERIFY(Form1->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
    }

private slots:
    void stress() { pressAlternately(10000); }

    // The same on a scale that a run under valgrind can afford.
    void stressShort() { pressAlternately(200); }

    // Each box's OK button shows one and the same icon: an icon of its own
    // for each box would leave its pixmaps in Qt's pixmap cache, box after
    // box.
    void everyBoxShowsTheSameOkIcon()
    {
        const controls::ErrorBox first(QStringLiteral("weight"), QStringLiteral("one"), Form1);
        const controls::ErrorBox second(QStringLiteral("weight"), QStringLiteral("two"), Form1);
        const QIcon icon = first.button(QMessageBox::Ok)->icon();
        if (icon.isNull())
            QSKIP("this style gives the OK button no icon");
        QCOMPARE(second.button(QMessageBox::Ok)->icon().cacheKey(), icon.cacheKey());
    }
};

QTEST_MAIN(tst_Stress)
#include "tst_stress.moc"
