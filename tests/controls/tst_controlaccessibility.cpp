// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The faces our controls show to assistive technology where they differ
// from Qt's: a field's text is one run of attributes that says its language
// and otherwise answers as Qt's line edit does; a panel is a notification
// named by the text of its caption inside it.

#include "controls/FormAccessibility.h"
#include "controls/TEdit.h"
#include "controls/TPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <memory>

namespace {

struct Run
{
    int start = -1;
    int end = -1;
    QString attributes;
    bool operator==(const Run &other) const = default;
};

Run runAt(QAccessibleTextInterface *text, int offset)
{
    Run run;
    run.attributes = text->attributes(offset, &run.start, &run.end);
    return run;
}

char *toString(const Run &run)
{
    return QTest::toString(
        QStringLiteral("%1-%2 '%3'").arg(run.start).arg(run.end).arg(run.attributes));
}

} // namespace

class tst_ControlAccessibility : public QObject
{
    Q_OBJECT

private:
    // A field of ours and a plain line edit, alike in all that shows.
    std::unique_ptr<QWidget> window;
    controls::TEdit *edit = nullptr;
    QLineEdit *plain = nullptr;

    QAccessibleInterface *ours() const { return QAccessible::queryAccessibleInterface(edit); }
    QAccessibleInterface *qts() const { return QAccessible::queryAccessibleInterface(plain); }

private slots:
    void initTestCase() { controls::RegisterFormAccessibility(); }

    void init()
    {
        window = std::make_unique<QWidget>();
        // As the form description sets it on a form.
        window->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
        edit = new controls::TEdit(window.get());
        plain = new QLineEdit(window.get());
        edit->setGeometry(10, 10, 121, 21);
        plain->setGeometry(10, 40, 121, 21);
    }

    void cleanup() { window.reset(); }

    void fieldIsOneRunOfItsWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<Run>("run");
        QTest::newRow("first of 170") << "170" << 0 << Run{0, 3, "language:ru;"};
        QTest::newRow("last of 170") << "170" << 2 << Run{0, 3, "language:ru;"};
        QTest::newRow("end of 170") << "170" << 3 << Run{3, 3, {}};
        QTest::newRow("empty field") << "" << 0 << Run{0, 0, {}};
        QTest::newRow("before the text") << "80" << -1 << Run{-1, -1, {}};
    }

    void fieldIsOneRunOfItsWholeText()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(Run, run);
        edit->setText(text);
        QAccessibleTextInterface *accessibleText = ours()->textInterface();
        QVERIFY(accessibleText);
        QCOMPARE(runAt(accessibleText, offset), run);
    }

    // The language is the one set on the field's window or on the field; a
    // field in a window that sets none does not guess it from the system.
    void fieldsLanguageIsItsWindows()
    {
        edit->setText(QStringLiteral("170"));
        int start = 0;
        int end = 0;
        window->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(
            ours()->textInterface()->attributes(0, &start, &end), QStringLiteral("language:en;"));
        edit->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(
            ours()->textInterface()->attributes(0, &start, &end), QStringLiteral("language:ru;"));

        QWidget unset;
        auto *field = new controls::TEdit(&unset);
        field->setText(QStringLiteral("170"));
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->textInterface()->attributes(
                     0, &start, &end),
            QString());
    }

    // Everything else as Qt says it of a line edit.
    void fieldAnswersAsQtsLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::newRow("empty") << "" << -1 << 0;
        QTest::newRow("all selected, as Tab leaves it") << "170" << 0 << 3;
        QTest::newRow("caret inside") << "170" << -1 << 0;
        QTest::newRow("part selected") << "2147483647" << 3 << 4;
        QTest::newRow("words") << "70 kg" << -1 << 0;
    }

    void fieldAnswersAsQtsLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        for (QLineEdit *field : {static_cast<QLineEdit *>(edit), plain}) {
            field->setText(text);
            field->setCursorPosition(1);
            if (selectionStart >= 0)
                field->setSelection(selectionStart, selectionLength);
        }
        QAccessibleInterface *mine = ours();
        QAccessibleInterface *theirs = qts();
        QCOMPARE(mine->role(), theirs->role());
        QCOMPARE(mine->text(QAccessible::Value), theirs->text(QAccessible::Value));
        QCOMPARE(mine->state().editable, theirs->state().editable);
        QCOMPARE(mine->state().selectableText, theirs->state().selectableText);
        QCOMPARE(mine->state().readOnly, theirs->state().readOnly);

        QAccessibleTextInterface *a = mine->textInterface();
        QAccessibleTextInterface *b = theirs->textInterface();
        QVERIFY(a && b && mine->editableTextInterface());
        QCOMPARE(a->characterCount(), b->characterCount());
        QCOMPARE(a->text(0, a->characterCount()), b->text(0, b->characterCount()));
        QCOMPARE(a->cursorPosition(), b->cursorPosition());
        QCOMPARE(a->selectionCount(), b->selectionCount());
        int startA = 0, endA = 0, startB = 0, endB = 0;
        a->selection(0, &startA, &endA);
        b->selection(0, &startB, &endB);
        QCOMPARE(QPoint(startA, endA), QPoint(startB, endB));
        for (int offset = 0; offset <= a->characterCount(); ++offset) {
            // Each field's own place on the screen aside; past the last
            // character there is none.
            const QRect rectA = a->characterRect(offset);
            const QRect rectB = b->characterRect(offset);
            QCOMPARE(rectA.isValid(), rectB.isValid());
            if (rectA.isValid()) {
                QCOMPARE(rectA.translated(-edit->mapToGlobal(QPoint())),
                    rectB.translated(-plain->mapToGlobal(QPoint())));
            }
            for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary}) {
                // Qt's answer for the word at the very end never comes.
                if (offset == a->characterCount() && boundary == QAccessible::WordBoundary)
                    continue;
                QCOMPARE(a->textAtOffset(offset, boundary, &startA, &endA),
                    b->textAtOffset(offset, boundary, &startB, &endB));
                QCOMPARE(QPoint(startA, endA), QPoint(startB, endB));
                QCOMPARE(a->textBeforeOffset(offset, boundary, &startA, &endA),
                    b->textBeforeOffset(offset, boundary, &startB, &endB));
                QCOMPARE(QPoint(startA, endA), QPoint(startB, endB));
                QCOMPARE(a->textAfterOffset(offset, boundary, &startA, &endA),
                    b->textAfterOffset(offset, boundary, &startB, &endB));
                QCOMPARE(QPoint(startA, endA), QPoint(startB, endB));
            }
        }
        const QPoint inside(20, 10);
        QCOMPARE(a->offsetAtPoint(edit->mapToGlobal(inside)),
            b->offsetAtPoint(plain->mapToGlobal(inside)));
    }

    // Where Qt 6.4 and 6.8 loop for ever, a screen reader asking for the
    // word under a caret at the end of the field gets an answer: none.
    void noWordOrSentenceBeginsAtTheEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::newRow("word after 170") << "170" << 3 << int(QAccessible::WordBoundary);
        QTest::newRow("sentence after 170") << "170" << 3 << int(QAccessible::SentenceBoundary);
        QTest::newRow("length, as -1") << "70 kg" << -1 << int(QAccessible::WordBoundary);
        QTest::newRow("caret at the end, as -2") << "70 kg" << -2 << int(QAccessible::WordBoundary);
    }

    void noWordOrSentenceBeginsAtTheEnd()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        edit->setText(text);
        int start = 0;
        int end = 0;
        QCOMPARE(ours()->textInterface()->textAtOffset(
                     offset, QAccessible::TextBoundaryType(boundary), &start, &end),
            QString());
#if QT_VERSION < QT_VERSION_CHECK(6, 11, 0)
        QCOMPARE(QPoint(start, end), QPoint(int(text.size()), int(text.size())));
#else
        // Qt's own answer: no item, at no offset.
        QCOMPARE(QPoint(start, end), QPoint(-1, -1));
#endif
        // Before the end, the word is still there.
        QCOMPARE(ours()->textInterface()->textAtOffset(0, QAccessible::WordBoundary, &start, &end),
            text.section(u' ', 0, 0));
    }

    void fieldIsEditedThroughItsInterface()
    {
        edit->setText(QStringLiteral("70"));
        QAccessibleEditableTextInterface *editable = ours()->editableTextInterface();
        editable->insertText(0, QStringLiteral("1"));
        QCOMPARE(edit->text(), QStringLiteral("170"));
        editable->replaceText(1, 2, QStringLiteral("8"));
        QCOMPARE(edit->text(), QStringLiteral("180"));
        editable->deleteText(0, 1);
        QCOMPARE(edit->text(), QStringLiteral("80"));
        ours()->setText(QAccessible::Value, QStringLiteral("65"));
        QCOMPARE(edit->text(), QStringLiteral("65"));
        // Ranges that start inside the text.
        edit->setText(QStringLiteral("2147483647"));
        ours()->textInterface()->setSelection(0, 3, 7);
        QCOMPARE(edit->selectedText(), QStringLiteral("7483"));
        editable->deleteText(3, 7);
        QCOMPARE(edit->text(), QStringLiteral("214647"));
    }

    void panelIsANotificationNamedByItsCaption()
    {
        auto *panel = new controls::TPanel(window.get());
        panel->setAccessibleDescription(QStringLiteral("Оценка веса"));
        window->show();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(panel);
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Оценка веса"));
        // The arrow keys can bring the focus to it, though Tab passes it by.
        QVERIFY(accessible->state().focusable);

        // Its caption is a static text inside it, which names it and has
        // no name of its own.
        QCOMPARE(accessible->childCount(), 1);
        QAccessibleInterface *caption = accessible->child(0);
        QVERIFY(caption && caption->isValid());
        QCOMPARE(caption->role(), QAccessible::StaticText);
        QCOMPARE(caption->parent(), accessible);
        QCOMPARE(accessible->indexOfChild(caption), 0);
        QVERIFY(!caption->state().invisible);
        QCOMPARE(caption->text(QAccessible::Name), QString());
        QVERIFY(caption->relations().isEmpty());
        const auto labelledBy = accessible->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first, caption);
        QAccessibleTextInterface *text = caption->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 0);

        panel->AnnounceCaption("Вам надо похудеть на10кг.");
#ifdef Q_OS_WIN
        // Readers there name an object by its name alone.
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Вам надо похудеть на10кг."));
#else
        QCOMPARE(accessible->text(QAccessible::Name), QString());
#endif
        QCOMPARE(text->characterCount(), 25);
        QCOMPARE(
            text->text(0, text->characterCount()), QStringLiteral("Вам надо похудеть на10кг."));
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(3, &start, &end), QStringLiteral("language:ru;"));
        QCOMPARE(QPoint(start, end), QPoint(0, 25));
        // Where the caption is on the screen.
        QCOMPARE(caption->rect(), QRect(panel->mapToGlobal(QPoint()), panel->size()));

        // A name of its own, where one is given, is its name.
        panel->setAccessibleName(QStringLiteral("Итог"));
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Итог"));
    }

    // The text inside goes with the panel: nothing is left of it.
    void panelsCaptionGoesWithThePanel()
    {
        auto *panel = new controls::TPanel(window.get());
        QAccessibleInterface *caption = QAccessible::queryAccessibleInterface(panel)->child(0);
        const QAccessible::Id id = QAccessible::uniqueId(caption);
        QCOMPARE(QAccessible::accessibleInterface(id), caption);
        delete panel;
        QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
    }
};

QTEST_MAIN(tst_ControlAccessibility)
#include "tst_controlaccessibility.moc"
