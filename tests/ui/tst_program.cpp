// The program as a whole, started as a separate process the way a desktop
// starts it, and driven through the X server.

#include "ProgramProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace programprocess;

namespace {

const QString programPath = QStringLiteral(WEIGHT_PROGRAM);
const QString brokenProgramPath = QStringLiteral(BROKEN_FORM_PROGRAM);

} // namespace

class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    void closingTheWindowEndsWithExitCodeZero()
    {
        QProcess program;
        program.start(programPath);
        const xcb_window_t window = waitForWindow(program, QStringLiteral("^Кварбел$"));
        QVERIFY(window);
        const Ended end = closeAndWaitForEnd(program, window);
        QVERIFY2(end.ended, qPrintable(end.standardError));
        QCOMPARE(end.status, QProcess::NormalExit);
        QCOMPARE(end.code, 0);
    }

    void titleComesFromTheProgramFileName()
    {
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("WEIGHT.EXE"));
        QVERIFY(QFile::copy(programPath, copy));
        QProcess program;
        program.start(copy);
        const xcb_window_t window = waitForWindow(program, QStringLiteral("^Кварбел$"));
        QVERIFY(window);
        // The title is the window class, and is not added to the caption.
        QVERIFY2(windowProperty(window, "WM_CLASS").endsWith(QStringLiteral("\"Weight\"")),
            qPrintable(windowProperty(window, "WM_CLASS")));
        QCOMPARE(windowProperty(window, "_NET_WM_NAME"),
            QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"Кварбел\""));

        // The program activates its window itself, there being no window
        // manager, and OK has the focus: Return shows the error box for the
        // empty weight, captioned with the title.
        QTRY_COMPARE(run(QStringLiteral("xdotool"), {"getwindowfocus"}).toUInt(), window);
        run(QStringLiteral("xdotool"), {"key", "Return"});
        const xcb_window_t box = waitForWindow(program, QStringLiteral("^Weight$"));
        QVERIFY(box);
        pressKeysIn(box, {"Return"});
        // The icon goes to the desktop in every size the program has.
        const QString icon = windowProperty(window, "_NET_WM_ICON");
        for (const char *size : {"(32 x 32)", "(64 x 64)", "(128 x 128)"})
            QVERIFY2(icon.contains(QLatin1String(size)), size);
        const Ended end = closeAndWaitForEnd(program, window);
        QCOMPARE(end.code, 0);
    }

    void failedConstructionShowsApplicationErrorAndExitsWithOne()
    {
        QProcess program;
        program.start(brokenProgramPath);
        const xcb_window_t box = waitForWindow(program, QStringLiteral("^Application Error$"));
        QVERIFY(box);
        pressKeysIn(box, {"Return"});
        const Ended end = waitForEnd(program);
        QVERIFY(end.ended);
        QCOMPARE(end.status, QProcess::NormalExit);
        QCOMPARE(end.code, 1);
        QVERIFY2(end.standardError.contains(QStringLiteral(
                     "Exception platform::EFormLoadError in module broken_form_program.\n"
                     "Event handler 'NoSuchHandler' not found.")),
            qPrintable(end.standardError));
    }

    void withoutADisplayItSaysSoAndExitsWithOne_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("no DISPLAY") << QString();
        QTest::newRow("display that does not answer") << QStringLiteral(":4711");
    }

    void withoutADisplayItSaysSoAndExitsWithOne()
    {
        QFETCH(QString, display);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("DISPLAY"));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath);
        const Ended end = waitForEnd(program);
        QVERIFY(end.ended);
        QCOMPARE(end.status, QProcess::NormalExit); // no abort, no core dump
        QCOMPARE(end.code, 1);
        const QStringList lines = end.standardError.trimmed().split(u'\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(programPath + QStringLiteral(": cannot start: ")),
            qPrintable(lines.first()));
    }
};

QTEST_MAIN(tst_Program)
#include "tst_program.moc"
