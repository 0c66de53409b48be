// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The program started as a process in surroundings that work against it:
// odd locales, a home or runtime folder it cannot write to, a display that
// goes away under it. It works, or it ends with a message and a non-zero
// exit code; it never crashes.

#include "DesignedLayout.h"
#include "ProgramProcess.h"
#include "XDisplay.h"

#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace programprocess;

namespace {

const QString programPath = QStringLiteral(WEIGHT_PROGRAM);

// The test's environment for the program. Under LeakSanitizer, what the
// libraries keep for the process's life is not reported: the display going
// away ends the program through exit() with all of it still held.
QProcessEnvironment programEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString leakOptions = environment.value(QStringLiteral("LSAN_OPTIONS"));
    if (!leakOptions.contains(QStringLiteral("suppressions="))) {
        leakOptions += (leakOptions.isEmpty() ? QString() : QStringLiteral(":"))
            + QStringLiteral("suppressions=" LSAN_SUPPRESSIONS);
        environment.insert(QStringLiteral("LSAN_OPTIONS"), leakOptions);
    }
    return environment;
}

QProcessEnvironment onDisplay(const QString &display)
{
    QProcessEnvironment environment = programEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

// Whether the text colour of the captions and the verdict, fuchsia, shows
// anywhere in `pixels`: then the text has been drawn.
bool showsText(const QByteArray &pixels)
{
    for (qsizetype i = 0; i + 4 <= pixels.size(); i += 4) {
        quint32 pixel;
        std::memcpy(&pixel, pixels.constData() + i, 4);
        if ((pixel & 0xFFFFFF) == (designed::Fuchsia & 0xFFFFFF))
            return true;
    }
    return false;
}

// Where the two captions are (a strip left of the fields, from above the
// first to below the second), and where the verdict is shown.
const QRect captions(0, 64, 176, 104);
const QRect verdict = designed::geometryOf(QStringLiteral("Panel1"));

// The keys that type 80 and 170 into the fields and press OK.
const QStringList typeAndPress = {"Tab", "8", "0", "Tab", "1", "7", "0", "Tab", "Return"};

// A copy of the test's environment with no locale setting at all.
QProcessEnvironment withoutLocale()
{
    QProcessEnvironment environment = programEnvironment();
    for (const QString &name : environment.keys()) {
        if (name == u"LANG" || name == u"LANGUAGE" || name.startsWith(u"LC_"))
            environment.remove(name);
    }
    return environment;
}

} // namespace

class tst_Hostile : public QObject
{
    Q_OBJECT

private:
    // The captions and the verdict as the program draws them in a plain
    // UTF-8 locale.
    QByteArray expectedCaptions;
    QByteArray expectedVerdict;

    struct Seen
    {
        QString title;
        // A name of type STRING is Latin-1, which has no Cyrillic: such a
        // name can only be shown garbled by whoever reads the old property.
        bool legacyNameIsLatin1 = false;
        QByteArray captions;
        QByteArray verdict;
    };

    // Starts the program in `environment`, reads its title and captions,
    // types a weight and a height, reads the verdict and closes the window.
    void startTypeAndClose(const QProcessEnvironment &environment, Seen &seen, Ended &end)
    {
        const QString display = qEnvironmentVariable("DISPLAY");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath);
        const xcb_window_t window = waitForWindow(
            program, QStringLiteral("^Weight$"), onDisplay(display), WindowMatch::Class);
        if (!window) {
            end = waitForEnd(program);
            QFAIL(qPrintable(QStringLiteral("no window; the program said: ") + end.standardError));
        }
        XDisplay x(display.toLocal8Bit());
        seen.title = x.utf8Property(window, "_NET_WM_NAME");
        seen.legacyNameIsLatin1 = x.propertyType(window, XCB_ATOM_WM_NAME) == XCB_ATOM_STRING;
        QTRY_VERIFY(showsText(seen.captions = x.pixels(window, captions)));
        pressKeysIn(window, typeAndPress, onDisplay(display));
        QTRY_VERIFY(showsText(seen.verdict = x.pixels(window, verdict)));
        end = closeAndWaitForEnd(program, window);
    }

private slots:
    void initTestCase()
    {
        QProcessEnvironment environment = withoutLocale();
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        Seen seen;
        Ended end;
        startTypeAndClose(environment, seen, end);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(seen.title, QStringLiteral("Кварбел"));
        QVERIFY(!seen.legacyNameIsLatin1);
        QCOMPARE(end.code, 0);
        expectedCaptions = seen.captions;
        expectedVerdict = seen.verdict;
    }

    void worksInSpiteOfItsSurroundings_data()
    {
        QTest::addColumn<QStringList>("settings"); // NAME=value, or NAME= to unset

        QTest::newRow("LANG=C") << QStringList{"LANG=C"};
        QTest::newRow("LC_ALL=C") << QStringList{"LANG=C.UTF-8", "LC_ALL=C"};
        QTest::newRow("LC_ALL=POSIX") << QStringList{"LC_ALL=POSIX"};
        QTest::newRow("no locale at all") << QStringList{};
        QTest::newRow("unknown locale") << QStringList{"LANG=xx_YY.UTF-8"};
        QTest::newRow("unknown LC_ALL") << QStringList{"LC_ALL=xx_YY.UTF-8"};
        QTest::newRow("unknown non-UTF-8 locale") << QStringList{"LANG=xx_YY.KOI8-R"};

        const QStringList utf8{"LANG=C.UTF-8"};
        QTest::newRow("HOME missing") << utf8 + QStringList{"HOME=/nonexistent"};
        QTest::newRow("HOME unwritable") << utf8 + QStringList{"HOME=/proc"};
        QTest::newRow("HOME is a file") << utf8 + QStringList{"HOME=/dev/null"};
        QTest::newRow("HOME unset") << utf8 + QStringList{"HOME="};
        QTest::newRow("XDG_RUNTIME_DIR unset") << utf8 + QStringList{"XDG_RUNTIME_DIR="};
        QTest::newRow("XDG_RUNTIME_DIR missing")
            << utf8 + QStringList{"XDG_RUNTIME_DIR=/nonexistent"};
        QTest::newRow("XDG_RUNTIME_DIR unwritable") << utf8 + QStringList{"XDG_RUNTIME_DIR=/proc"};
        QTest::newRow("all of it at once") << QStringList{"LANG=xx_YY.UTF-8", "HOME=/proc",
            "XDG_RUNTIME_DIR=/nonexistent", "XDG_CONFIG_HOME=/proc", "XDG_CACHE_HOME=/proc"};
    }

    void worksInSpiteOfItsSurroundings()
    {
        QFETCH(QStringList, settings);
        QProcessEnvironment environment = withoutLocale();
        for (const QString &setting : settings) {
            const QString name = setting.section(u'=', 0, 0);
            const QString value = setting.section(u'=', 1);
            if (value.isEmpty())
                environment.remove(name);
            else
                environment.insert(name, value);
        }
        Seen seen;
        Ended end;
        startTypeAndClose(environment, seen, end);
        QVERIFY(!QTest::currentTestFailed());
        // The texts are the same characters drawn the same way as in a UTF-8
        // locale: no question marks, no boxes, no mojibake.
        QCOMPARE(seen.title, QStringLiteral("Кварбел"));
        QVERIFY(seen.captions == expectedCaptions);
        QVERIFY(seen.verdict == expectedVerdict);
        QVERIFY(end.ended);
        QCOMPARE(end.status, QProcess::NormalExit);
        QCOMPARE(end.code, 0);
        // Whatever the locale, nothing is said: the program's text is UTF-8
        // without Qt having to correct the locale and warn of it. A runtime
        // folder that is wrong is Qt's to name.
        if (!settings.join(u' ').contains(QLatin1String("XDG_RUNTIME_DIR")))
            QCOMPARE(end.standardError, QString());

        // The old title property, which some tools and window managers still
        // read alone, holds the title in a form that can carry Cyrillic, not
        // its UTF-8 bytes taken for Latin-1.
        QVERIFY(!seen.legacyNameIsLatin1);
    }

    void displayGoingAwayEndsTheProgramWithAMessage()
    {
        // A display of our own, so that taking it away leaves the test's
        // display alone. It writes its number to standard output.
        QProcess server;
        server.start(QStringLiteral("Xvfb"),
            {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
        QVERIFY(server.waitForStarted());
        QTRY_VERIFY(server.canReadLine());
        const QString display = ':' + QString::fromLatin1(server.readLine()).trimmed();

        QProcess program;
        program.setProcessEnvironment(onDisplay(display));
        program.start(programPath);
        QVERIFY(waitForWindow(
            program, QStringLiteral("^Weight$"), onDisplay(display), WindowMatch::Class));
        server.kill();
        server.waitForFinished();

        const Ended end = waitForEnd(program);
        QVERIFY(end.ended);
        QCOMPARE(end.status, QProcess::NormalExit); // no signal, no core dump
        QCOMPARE(end.code, 1);
        QVERIFY2(end.standardError.contains(QStringLiteral("The X11 connection broke")),
            qPrintable(end.standardError));
    }
};

QTEST_GUILESS_MAIN(tst_Hostile)
#include "tst_hostile.moc"
