// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The table of desktops in docs/desktops.md says what the desktop tests
// check: it is the table DesktopPromises makes, and there is one desktop
// test for each of its rows.

#include "DesktopPromises.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace desktops;

namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file. The document's
// test checks for that itself; an empty list of tests registers nothing, so the first row of the
// table then fails.
QString read(const char *path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Must match the document's line character for character. It takes in its line break while the end
// marker has none before it, so the text between them runs from the table's first character
// through the line break before the end marker.
const QString tableStart = QStringLiteral("<!-- The table of desktops, made by tests/desktops/"
                                          "DesktopPromises.cpp: change it there. -->\n");
const QString tableEnd = QStringLiteral("<!-- End of the table of desktops. -->");

} // namespace

class tst_DesktopTable : public QObject
{
    Q_OBJECT

private slots:
    void documentShowsTheTableTheTestsCheck()
    {
        const QString document = read(DESKTOPS_FILE);
        QVERIFY(!document.isEmpty());
        const qsizetype start = document.indexOf(tableStart);
        QVERIFY2(
            start >= 0, qPrintable(QStringLiteral("docs/desktops.md has no line ") + tableStart));
        // Searched from the start marker on, so an end marker further up is not taken. A missing
        // one gives -1, which the next check refuses too.
        const qsizetype end = document.indexOf(tableEnd, start);
        QVERIFY(end > start);
        // With start at 100, a marker of 90 characters and end at 400, this takes the 210
        // characters from 190.
        const QString shown
            = document.mid(start + tableStart.size(), end - start - tableStart.size());
        const QString made = ReadmeTable();
        if (shown != made) {
            // The whole table, to paste over the document's.
            QFile expected(QStringLiteral("desktop-table.md"));
            QVERIFY(expected.open(QIODevice::WriteOnly));
            expected.write(made.toUtf8());
            qWarning("docs/desktops.md's table of desktops is not the tests' one, which is in %s",
                qPrintable(QFileInfo(expected).absoluteFilePath()));
            const QStringList shownLines = shown.split(u'\n');
            const QStringList madeLines = made.split(u'\n');
            // value() gives an empty string past the end of the shorter list, where at() would
            // assert. QCOMPARE leaves the test at the first line that differs.
            for (qsizetype line = 0; line < qMax(shownLines.size(), madeLines.size()); ++line)
                QCOMPARE(shownLines.value(line), madeLines.value(line));
        }
    }

    void everyRowHasItsTest()
    {
        const QString list = read(DESKTOP_TESTS_FILE);
        QSet<QString> registered;
        // With the multiline option ^ matches at each line's start, so an indented or
        // commented-out call is not counted. From "add_desktop_test(a b)" it captures "a", the
        // test, and "b", its session.
        const QRegularExpression added(QStringLiteral("^add_desktop_test\\(([^ )]+) ([^ )]+)\\)"),
            QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch &match : added.globalMatch(list)) {
            // One registration serves both releases, so the test needs a row in each, with the
            // same session.
            for (const Release release : {Release::Debian12, Release::Debian13}) {
                const std::optional<Desktop> row = DesktopForTest(match.captured(1), release);
                QVERIFY2(row, qPrintable(match.captured(1) + QStringLiteral(" has no row")));
                QCOMPARE(match.captured(2), QString::fromUtf8(row->session));
            }
            registered.insert(match.captured(1));
        }
        // The other direction: a row whose test was never registered.
        for (const Desktop &desktop : AllDesktops())
            QVERIFY2(registered.contains(QString::fromUtf8(desktop.test)), desktop.test);
    }

    // Each check passes on the full promise or on a note.
    void everyPartialPromiseHasItsNote()
    {
        // The table says "yes" where a note is missing: only right for a
        // promise kept in full.
        for (const Desktop &desktop : AllDesktops()) {
            QVERIFY2(desktop.opening == Opening::Designed || desktop.openingNote, desktop.test);
            QVERIFY2(desktop.boxPlace == BoxPlace::OverOwner || desktop.boxPlaceNote, desktop.test);
            QVERIFY2(desktop.afterOwnerClick == AfterOwnerClick::BoxKeepsKeyboard
                    || desktop.afterOwnerClickNote,
                desktop.test);
            QVERIFY2(
                desktop.controls == Controls::WindowManager || desktop.controlsNote, desktop.test);
            // And a size to hold the compositor's decoration to.
            QVERIFY2(desktop.opening != Opening::ClientSizeOnly || desktop.decorated.isValid(),
                desktop.test);
        }
    }
};

QTEST_GUILESS_MAIN(tst_DesktopTable)
#include "tst_desktoptable.moc"
