// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// Texts no one means to type, entered the ways a user can: typed, or pasted
// from the clipboard. Each gets the verdict or the conversion error box, the
// box fits on the screen and quotes the text, and the field keeps it and
// shows every character of it.

#include "ErrorBoxWatcher.h"
#include "ShownFormSuite.h"

#include "controls/TApplication.h"
#include "controls/TEdit.h"
#include "ui/Unit1.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

enum class Entry { Typed, Pasted };

// The message for a refused text, as the box shows it: a NUL is quoted as
// the symbol that shows it.
QString conversionError(QString text)
{
    text.replace(QChar(u'\0'), QChar(u'\u2400'));
    return QStringLiteral("'%1' is not a valid integer value.").arg(text);
}

// What a field shows of a text: a control character, which Qt's line edit
// draws as a blank or not at all, as the symbol that pictures it.
QString shownIn(QString text)
{
    for (QChar &c : text) {
        if (c.unicode() < 0x20)
            c = QChar(char16_t(0x2400 + c.unicode()));
    }
    return text;
}

const int Megabyte = 1 << 20;

} // namespace

Q_DECLARE_METATYPE(Entry)

class tst_StrangeInput : public ShownFormSuite
{
    Q_OBJECT

private:
    void beforeClose() override { QGuiApplication::clipboard()->clear(); }

    void enter(QLineEdit *field, Entry entry, const QString &text)
    {
        field->setFocus(Qt::OtherFocusReason);
        field->clear();
        if (entry == Entry::Typed) {
            // One key event per character, carrying the character as its
            // text, as a keyboard layout or an input method delivers it.
            for (qsizetype i = 0; i < text.size(); ++i) {
                const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
                QTest::sendKeyEvent(
                    QTest::Click, field, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
                i += length - 1;
            }
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
    }

private slots:
    void eachTextGetsItsVerdictOrTheError_data()
    {
        QTest::addColumn<bool>("inHeight");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("entered");
        // What the field holds afterwards, and what its reader, the
        // conversion and the message get.
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("verdict"); // empty: the error box is expected

        const QString lose10 = QStringLiteral("Вам надо похудеть на10кг.");
        const auto row = [](const char *name, bool inHeight, Entry entry, const QString &entered,
                             const QString &kept, const QString &verdict = {}) {
            QTest::newRow(name) << inHeight << entry << entered << kept << verdict;
        };
        const Entry typed = Entry::Typed;
        const Entry pasted = Entry::Pasted;

        row("megabyte of digits", false, pasted, QString(Megabyte, u'9'), QString(Megabyte, u'9'));
        row("megabyte of blanks before a number", false, pasted,
            QString(Megabyte, u' ') + QStringLiteral("80"),
            QString(Megabyte, u' ') + QStringLiteral("80"), lose10);
        row("megabyte of Cyrillic", true, pasted, QString(Megabyte / 2, u'ж'),
            QString(Megabyte / 2, u'ж'));
        // Characters outside the BMP are two UTF-16 units: the shortened
        // message must not cut one in half.
        const QString emoji = QStringLiteral("x") + QString::fromUtf8("😀").repeated(Megabyte / 4);
        row("megabyte of emoji", false, pasted, emoji, emoji);

        // A line edit refuses control characters typed; pasting is how they get
        // in.
        for (const auto &[name, control] :
            {std::pair{"tab", u'\t'}, std::pair{"SOH", u'\x01'}, std::pair{"DEL", u'\x7f'},
                std::pair{"carriage return", u'\r'}, std::pair{"NUL", u'\0'}}) {
            const QString text = QStringLiteral("8") + QChar(control) + QStringLiteral("0");
            if (control != u'\0') {
                row(qPrintable(QStringLiteral("%1 typed").arg(QLatin1String(name))), false, typed,
                    text, QStringLiteral("80"), lose10);
            }
            row(qPrintable(QStringLiteral("%1 pasted").arg(QLatin1String(name))), false, pasted,
                text, text);
        }
        row("NUL alone pasted", true, pasted, QString(QChar(u'\0')), QString(QChar(u'\0')));

        // Only ASCII digits are digits, in any script or width.
        row("Arabic-Indic digits", false, typed, QStringLiteral("٨٠"), QStringLiteral("٨٠"));
        row("Hebrew", false, typed, QStringLiteral("שמונים"), QStringLiteral("שמונים"));
        row("right-to-left mark", true, typed, QStringLiteral("\u200f170"),
            QStringLiteral("\u200f170"));
        row("combining acute", false, typed, QStringLiteral("7\u0301"), QStringLiteral("7\u0301"));
        row("fullwidth digits", false, typed, QStringLiteral("８０"), QStringLiteral("８０"));
        row("non-breaking space", false, typed, QStringLiteral("\u00a080"),
            QStringLiteral("\u00a080"));

        // A line edit keeps a pasted line break rather than cutting the text
        // at it, and so the text is refused; the field shows the break.
        row("two lines pasted", false, pasted, QStringLiteral("12\n34"), QStringLiteral("12\n34"));
        row("a line and its break pasted", false, pasted, QStringLiteral("80\n"),
            QStringLiteral("80\n"));
    }

    void eachTextGetsItsVerdictOrTheError()
    {
        QFETCH(bool, inHeight);
        QFETCH(Entry, entry);
        QFETCH(QString, entered);
        QFETCH(QString, kept);
        QFETCH(QString, verdict);

        QLineEdit *field = inHeight ? Form1->Edit2 : Form1->Edit1;
        QLineEdit *other = inHeight ? Form1->Edit1 : Form1->Edit2;
        other->setText(inHeight ? QStringLiteral("80") : QStringLiteral("170"));

        QElapsedTimer clock;
        clock.start();
        enter(field, entry, entered);
        const qint64 enteredAfter = clock.restart();
        QCOMPARE(field->text().size(), kept.size());
        QCOMPARE(field->displayText(), shownIn(kept));
        QCOMPARE(QString::fromStdString(static_cast<controls::TEdit *>(field)->EnteredText()),
            QString(kept).replace(QChar(u'\0'), QChar(u'\u2400')));

        Form1->Button1->setFocus(Qt::OtherFocusReason);
        ErrorBoxWatcher box;
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        const ErrorBoxWatcher::Seen &seen = box.seen;
        const qint64 pressedAfter = clock.elapsed();
        qInfo("entered in %lld ms, pressed and answered in %lld ms", qlonglong(enteredAfter),
            qlonglong(pressedAfter));

        QCOMPARE(field->displayText(), shownIn(kept));
        if (!verdict.isEmpty()) {
            QVERIFY(!seen.shown);
            QCOMPARE(Form1->Panel1->text(), verdict);
            return;
        }
        QVERIFY(seen.shown);
        QVERIFY(seen.fitsOnScreen);
        QVERIFY(seen.okVisible);
        QVERIFY(Form1->Panel1->text().isEmpty());

        // A long message keeps its first 40 and last 80 characters around an
        // ellipsis, never cutting a character in two.
        const QString message = conversionError(kept);
        if (message.size() <= 121) {
            QCOMPARE(seen.text, message);
        } else {
            QVERIFY(seen.text.size() <= 121);
            QVERIFY(seen.text.isValidUtf16());
            const qsizetype ellipsis = seen.text.indexOf(u'\u2026');
            QVERIFY(ellipsis >= 39 && ellipsis <= 40);
            QCOMPARE(seen.text.left(ellipsis), message.left(ellipsis));
            const qsizetype tail = seen.text.size() - ellipsis - 1;
            QVERIFY(tail >= 79 && tail <= 80);
            QCOMPARE(seen.text.right(tail), message.right(tail));
        }
    }

    // What is copied or cut out of a field is what was pasted into it, not
    // the symbols that show its control characters.
    void copyAndCutGiveBackWhatWasPasted_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("copy a line and its break") << false << QStringLiteral("70\n");
        QTest::newRow("cut a tab and a carriage return") << true << QStringLiteral("7\t0\r");
        QTest::newRow("copy a NUL") << false << QString(QChar(u'\0'));
    }

    void copyAndCutGiveBackWhatWasPasted()
    {
        QFETCH(bool, cut);
        QFETCH(QString, pasted);
        enter(Form1->Edit1, Entry::Pasted, pasted);
        QCOMPARE(Form1->Edit1->displayText(), shownIn(pasted));
        QGuiApplication::clipboard()->clear();
        Form1->Edit1->selectAll();
        QTest::keyClick(Form1->Edit1, Qt::Key_C, Qt::ControlModifier);
        if (cut)
            QTest::keyClick(Form1->Edit1, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
        QCOMPARE(Form1->Edit1->text().isEmpty(), cut);
    }
};

QTEST_MAIN(tst_StrangeInput)
#include "tst_strangeinput.moc"
