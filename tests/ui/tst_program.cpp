// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The program as a whole, started as a separate process the way a desktop
// starts it, and driven through the X server.

#include "ProgramProcess.h"
#include "SessionBusStandIns.h"
#include "XDisplay.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace programprocess;

namespace {

const QString programPath = QStringLiteral(WEIGHT_PROGRAM);
const QString brokenProgramPath = QStringLiteral(BROKEN_FORM_PROGRAM);
const QString foreignExceptionProgramPath = QStringLiteral(FOREIGN_EXCEPTION_PROGRAM);

// An X server of its own that lets in only clients with its cookie, as every
// desktop's does; XAUTHORITY names the file that holds the cookie.
class CookieDisplay
{
public:
    CookieDisplay()
    {
        const QString cookie
            = QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, u'0')
            + QString::number(QRandomGenerator::global()->generate64(), 16)
                  .rightJustified(16, u'0');
        // The server takes every cookie in the file whatever display it is
        // filed under; the client looks for its own display's, added once
        // the server has said which it is.
        if (!addCookie(QStringLiteral(":0"), cookie))
            return;
        server.start(QStringLiteral("Xvfb"),
            {"-displayfd", "1", "-auth", authority(), "-screen", "0", "640x480x24", "-nolisten",
                "tcp"});
        if (!server.waitForStarted())
            return;
        while (!server.canReadLine() && server.waitForReadyRead(10000)) { }
        const QString number = QString::fromLatin1(server.readLine()).trimmed();
        if (!number.isEmpty() && addCookie(u':' + number, cookie))
            name = u':' + number;
    }
    ~CookieDisplay()
    {
        server.kill();
        server.waitForFinished();
    }
    CookieDisplay(const CookieDisplay &) = delete;
    CookieDisplay &operator=(const CookieDisplay &) = delete;

    // Empty when the server did not start.
    QString display() const { return name; }
    QString authority() const { return folder.filePath(QStringLiteral("Xauthority")); }

private:
    bool addCookie(const QString &display, const QString &cookie)
    {
        QProcess xauth;
        xauth.start(QStringLiteral("xauth"),
            {"-f", authority(), "add", display, "MIT-MAGIC-COOKIE-1", cookie});
        return xauth.waitForFinished() && xauth.exitCode() == 0;
    }

    QTemporaryDir folder;
    QProcess server;
    QString name;
};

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

    void titleComesFromTheNameItWasStartedUnder_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("windowClass");
        // The instance half of the class is always the installed name, which
        // the desktop entry's StartupWMClass names; the class half is the
        // title.
        QTest::newRow("copy") << "WEIGHT.EXE" << false << "Weight"
                              << "\"weight\", \"Weight\"";
        QTest::newRow("link") << "WEIGHT.EXE" << true << "Weight"
                              << "\"weight\", \"Weight\"";
        // An empty title stays empty; Qt leaves out the window class then.
        QTest::newRow("leading dot") << ".weight" << false << ""
                                     << "";
    }

    void titleComesFromTheNameItWasStartedUnder()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, throughLink);
        QFETCH(QString, title);
        QFETCH(QString, windowClass);
        QTemporaryDir folder;
        const QString started = folder.filePath(fileName);
        QVERIFY(
            throughLink ? QFile::link(programPath, started) : QFile::copy(programPath, started));
        QProcess program;
        program.start(started);
        const xcb_window_t window = waitForWindow(program, QStringLiteral("^Кварбел$"));
        QVERIFY(window);
        const QString wmClass = windowProperty(window, "WM_CLASS");
        if (windowClass.isEmpty())
            QVERIFY2(wmClass.endsWith(QStringLiteral("not found.")), qPrintable(wmClass));
        else
            QCOMPARE(wmClass, QStringLiteral("WM_CLASS(STRING) = ") + windowClass);
        // The title is not added to the caption.
        QCOMPARE(windowProperty(window, "_NET_WM_NAME"),
            QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"Кварбел\""));

        // The program activates its window itself, there being no window
        // manager, and OK has the focus: Return shows the error box for the
        // empty weight, captioned with the title and nothing else.
        QTRY_COMPARE(run(QStringLiteral("xdotool"), {"getwindowfocus"}).toUInt(), window);
        run(QStringLiteral("xdotool"), {"key", "Return"});
        XDisplay display(qgetenv("DISPLAY"));
        xcb_window_t box = 0;
        QTRY_VERIFY((box = display.clientWindow(program.processId(), title)) != 0);
        QCOMPARE(windowProperty(box, "WM_NAME"),
            title.isEmpty() ? QStringLiteral("WM_NAME(STRING) =")
                            : QStringLiteral("WM_NAME(STRING) = \"%1\"").arg(title));
        pressKeysIn(box, {"Return"});
        // With the box gone, the keyboard is back with the window.
        QTRY_COMPARE(run(QStringLiteral("xdotool"), {"getwindowfocus"}).toUInt(), window);
        // The icon goes to the desktop in every size the program has.
        const QString icon = windowProperty(window, "_NET_WM_ICON");
        for (const char *size : {"(32 x 32)", "(64 x 64)", "(128 x 128)"})
            QVERIFY2(icon.contains(QLatin1String(size)), size);
        const Ended end = closeAndWaitForEnd(program, window);
        QCOMPARE(end.code, 0);
    }

    // The installed name is the instance half of the window class only
    // until the user names another, as X11 programs let them.
    void nameArgumentChoosesTheWindowClassInstance()
    {
        QProcess program;
        program.start(programPath, {"-name", "chosen"});
        const xcb_window_t window = waitForWindow(program, QStringLiteral("^Кварбел$"));
        QVERIFY(window);
        QCOMPARE(windowProperty(window, "WM_CLASS"),
            QStringLiteral("WM_CLASS(STRING) = \"chosen\", \"weight\""));
        const Ended end = closeAndWaitForEnd(program, window);
        QVERIFY2(end.ended, qPrintable(end.standardError));
        QCOMPARE(end.code, 0);
    }

    void whatKeepsItFromStartingIsNamed_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("authority");
        QTest::addColumn<QStringList>("missing"); // the wordings each Qt gives
        // The display, %1 below, is one that wants its cookie; "cookie" is
        // the file that holds it.
        QTest::newRow("display wants a cookie, given none")
            << "xcb"
            << "/dev/null"
            << QStringList{"the X display '%1' refused the connection: Authorization required, "
                           "but no authorization protocol specified"};
        QTest::newRow("display given its cookie") << "xcb"
                                                  << "cookie" << QStringList{};
        // Qt's reason, after ours: Qt 6.4 puts the dynamic loader's own in
        // parentheses, Qt 6.8 does not.
        const QString cannotLoad = QStringLiteral(
            "the window system 'unloadable' could not be loaded: Cannot load "
            "library " UNLOADABLE_PLATFORM_FOLDER "/libunloadable_platform.so: %1");
        const QString loaderSays = QStringLiteral(
            "libmissing_dependency.so: cannot open shared object file: No such file or directory");
        QTest::newRow("plug-in cannot be loaded")
            << "unloadable"
            << "cookie"
            << QStringList{cannotLoad.arg(u'(' + loaderSays + u')'), cannotLoad.arg(loaderSays)};
        QTest::newRow("plug-in not there")
            << "nosuch"
            << "cookie" << QStringList{"the window system 'nosuch' is not installed"};
    }

    void whatKeepsItFromStartingIsNamed()
    {
        QFETCH(QString, platform);
        QFETCH(QString, authority);
        QFETCH(QStringList, missing);
        const CookieDisplay server;
        QVERIFY2(!server.display().isEmpty(), "Xvfb with an authority file did not start");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server.display());
        environment.insert(QStringLiteral("XAUTHORITY"),
            authority == QLatin1String("cookie") ? server.authority() : authority);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"),
            QStringLiteral(UNLOADABLE_PLATFORM_FOLDER));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath);
        if (missing.isEmpty()) {
            const xcb_window_t window
                = waitForWindow(program, QStringLiteral("^Кварбел$"), environment);
            // The server lets the program in with the cookie: the refusal
            // above is about the cookie alone.
            QVERIFY(window);
            program.kill();
            program.waitForFinished();
            return;
        }
        const Ended end = waitForEnd(program);
        QVERIFY(end.ended);
        QCOMPARE(end.status, QProcess::NormalExit);
        QCOMPARE(end.code, 1);
        QStringList said;
        for (const QString &wording : missing) {
            said << programPath + QStringLiteral(": cannot start: ")
                    + QString(wording).replace(QStringLiteral("%1"), server.display()) + u'\n';
        }
        QVERIFY2(said.contains(end.standardError), qPrintable(end.standardError));
    }

    void whateverTheSessionBusDoesTheWindowComesUp_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<bool>("silent");
        QTest::newRow("socket that never answers") << "silent socket" << true;
        QTest::newRow("stopped daemon") << "stopped daemon" << true;
        QTest::newRow("the session's bus") << "session" << false;
        QTest::newRow("gone") << "unix:path=/nonexistent/bus" << false;
        QTest::newRow("garbage") << "garbage" << false;
        QTest::newRow("empty") << "" << false;
    }

    void whateverTheSessionBusDoesTheWindowComesUp()
    {
        QFETCH(QString, bus);
        QFETCH(bool, silent);
        std::optional<SilentSocket> silentSocket;
        std::optional<StoppedBus> stoppedBus;
        QString address = bus;
        if (bus == QLatin1String("silent socket"))
            address = QString::fromStdString(silentSocket.emplace().address());
        else if (bus == QLatin1String("stopped daemon"))
            address = QString::fromStdString(stoppedBus.emplace().address());
        else if (bus == QLatin1String("session"))
            address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        QVERIFY2(!address.isEmpty() || bus.isEmpty(), "the bus of this row could not be made");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        // Under LeakSanitizer, what the libraries keep is suppressed, and
        // the count of suppressions would be printed at exit.
        const QString leakOptions = environment.value(QStringLiteral("LSAN_OPTIONS"));
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
            leakOptions + (leakOptions.isEmpty() ? "" : ":") + "print_suppressions=0");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath);
        const xcb_window_t window = waitForWindow(program, QStringLiteral("^Кварбел$"));
        QVERIFY(window);
        // The window works: Return on OK brings the box for the empty weight.
        QTRY_COMPARE(run(QStringLiteral("xdotool"), {"getwindowfocus"}).toUInt(), window);
        run(QStringLiteral("xdotool"), {"key", "Return"});
        XDisplay display(qgetenv("DISPLAY"));
        xcb_window_t box = 0;
        QTRY_VERIFY(
            (box = display.clientWindow(program.processId(), QStringLiteral("weight"))) != 0);
        pressKeysIn(box, {"Return"});
        const Ended end = closeAndWaitForEnd(program, window);
        QVERIFY2(end.ended, qPrintable(end.standardError));
        QCOMPARE(end.code, 0);

        // One line says what became of accessibility, and only when the bus
        // did not answer; nothing else is said, Qt's messages held while the
        // window system started included.
        const QString expected = silent ? programPath + QStringLiteral(": the session bus '")
                + address + QStringLiteral("' does not answer; running without accessibility\n")
                                        : QString();
        QCOMPARE(end.standardError, expected);
    }

    // Why each plug-in loaded or not, which the program asks Qt for while the
    // window system starts and keeps to itself, still reaches a user who
    // asked for it too.
    void libraryMessagesTheUserAsksForAreShown()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.core.library.debug=true"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath);
        const xcb_window_t window = waitForWindow(program, QStringLiteral("^Кварбел$"));
        QVERIFY(window);
        const Ended end = closeAndWaitForEnd(program, window);
        QVERIFY2(end.ended, qPrintable(end.standardError));
        const QRegularExpression xcbLoaded(
            QStringLiteral("^qt\\.core\\.library: \"[^\"]*/libqxcb\\.so\" loaded library$"),
            QRegularExpression::MultilineOption);
        QVERIFY2(xcbLoaded.match(end.standardError).hasMatch(), qPrintable(end.standardError));
    }

    // An error leaving the main block, a form that cannot be created or
    // something thrown that is not a std::exception, is shown in the box
    // and ends the program with exit code 1.
    void errorLeavingTheMainBlockShowsApplicationErrorAndExitsWithOne_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("form cannot be created")
            << brokenProgramPath
            << "Exception controls::EFormLoadError in module broken_form_program.\n"
               "Event handler 'NoSuchHandler' not found.";
        QTest::newRow("not a std::exception")
            << foreignExceptionProgramPath
            << "in module foreign_exception_program.\nUnknown exception.";
    }

    void errorLeavingTheMainBlockShowsApplicationErrorAndExitsWithOne()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        QProcess program;
        program.start(path);
        const xcb_window_t box = waitForWindow(program, QStringLiteral("^Application Error$"));
        QVERIFY(box);
        // Even with no form, the box carries the program's icon to the
        // desktop, as every window of the program does.
        QTRY_VERIFY2(windowProperty(box, "_NET_WM_ICON").contains(QLatin1String("(32 x 32)")),
            qPrintable(windowProperty(box, "_NET_WM_ICON").left(200)));
        pressKeysIn(box, {"Return"});
        const Ended end = waitForEnd(program);
        QVERIFY(end.ended);
        QCOMPARE(end.status, QProcess::NormalExit);
        QCOMPARE(end.code, 1);
        QVERIFY2(end.standardError.contains(message), qPrintable(end.standardError));
    }

    void withoutADisplayItSaysSoInOneLine_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<bool>("runtimeDirectory");
        // Every mix of what a terminal can carry: no display at all, an X
        // display that does not answer, a Wayland socket that is not there,
        // the session's type, and the user's own choice of window system.
        const QString unset;
        for (const QString &platform : {unset, QStringLiteral("xcb"), QStringLiteral("wayland"),
                 QStringLiteral("xcb;wayland")}) {
            for (const QString &display : {unset, QStringLiteral(":4711")}) {
                for (const QString &wayland : {unset, QStringLiteral("wayland-none")}) {
                    for (const QString &session :
                        {unset, QStringLiteral("x11"), QStringLiteral("wayland")}) {
                        for (const bool runtime : {true, false}) {
                            QTest::addRow("QT_QPA_PLATFORM=%s DISPLAY=%s WAYLAND_DISPLAY=%s "
                                          "XDG_SESSION_TYPE=%s%s",
                                qPrintable(platform), qPrintable(display), qPrintable(wayland),
                                qPrintable(session), runtime ? "" : " no XDG_RUNTIME_DIR")
                                << platform << display << wayland << session << runtime;
                        }
                    }
                }
            }
        }
    }

    void withoutADisplayItSaysSoInOneLine()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, sessionType);
        QFETCH(bool, runtimeDirectory);
        QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const std::pair<const char *, QString> variables[] = {
            {"QT_QPA_PLATFORM", platform},
            {"DISPLAY", display},
            {"WAYLAND_DISPLAY", waylandDisplay},
            {"XDG_SESSION_TYPE", sessionType},
            // An empty one: the default Wayland socket is not there either.
            {"XDG_RUNTIME_DIR", runtimeDirectory ? runtime.path() : QString()},
        };
        for (const auto &[name, value] : variables) {
            environment.remove(QLatin1String(name));
            if (!value.isEmpty())
                environment.insert(QLatin1String(name), value);
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath);
        const Ended end = waitForEnd(program);
        QVERIFY(end.ended);
        QCOMPARE(end.status, QProcess::NormalExit); // no abort, no core dump
        QCOMPARE(end.code, 1);
        const QStringList lines = end.standardError.trimmed().split(u'\n');
        QCOMPARE(lines.size(), 1);
        const QString &line = lines.first();
        QVERIFY2(
            line.startsWith(programPath + QStringLiteral(": cannot start: ")), qPrintable(line));
        // It names the displays it could have used.
        if (!display.isEmpty() && (platform.isEmpty() || platform.contains(QLatin1String("xcb"))))
            QVERIFY2(line.contains(QStringLiteral("':4711'")), qPrintable(line));
        if (!waylandDisplay.isEmpty()
            && (platform.isEmpty() || platform.contains(QLatin1String("wayland"))))
            QVERIFY2(line.contains(waylandDisplay), qPrintable(line));
    }

    // An X display that does not answer is not the end while the session
    // also offers Wayland: the program comes up there, in a headless Weston
    // of the test's own. The Wayland library's trace of the requests it
    // sends shows the window getting its title and a drawn buffer, which
    // only a program running on that Wayland display can send (an object is
    // "xdg_toplevel@15" there up to libwayland 1.22, "xdg_toplevel#15" from
    // 1.23 on).
    void deadXDisplayFallsBackToWayland()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        QVERIFY2(!weston.isEmpty(), "weston is not installed (tools/packages/test.txt)");
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

        QProcess compositor;
        QProcess program;
        const auto stop = qScopeGuard([&] {
            for (QProcess *process : {&program, &compositor}) {
                process->kill();
                process->waitForFinished();
            }
        });
        compositor.setProcessEnvironment(environment);
        compositor.setStandardOutputFile(QProcess::nullDevice());
        compositor.setStandardErrorFile(runtime.filePath(QStringLiteral("weston.log")));
        compositor.start(weston,
            {"--backend=headless-backend.so", "--socket=wayland-fallback", "--no-config",
                "--idle-time=0"});
        QVERIFY2(compositor.waitForStarted(), qPrintable(compositor.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo(runtime.filePath(QStringLiteral("wayland-fallback"))).exists()
                || compositor.state() == QProcess::NotRunning,
            20000);
        QVERIFY2(compositor.state() == QProcess::Running, "weston ended at start");

        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-fallback"));
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        program.setProcessEnvironment(environment);
        program.start(programPath);
        QString trace;
        const QRegularExpression titled(
            QStringLiteral(R"(-> xdg_toplevel[@#]\d+\.set_title\("Кварбел"\))"));
        const QRegularExpression drawn(
            QStringLiteral(R"(-> wl_surface[@#]\d+\.attach\(wl_buffer[@#])"));
        const auto shown = [&] {
            trace += QString::fromUtf8(program.readAllStandardError());
            const QRegularExpressionMatch title = titled.match(trace);
            return title.hasMatch() && drawn.match(trace, title.capturedEnd()).hasMatch();
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown() || program.state() == QProcess::NotRunning, 20000);
        QVERIFY2(shown(), qPrintable(trace.right(2000)));
        QCOMPARE(program.state(), QProcess::Running);
        // The compositor finds the desktop entry, and with it the icon, by
        // the application id.
        QVERIFY2(trace.contains(QStringLiteral(".set_app_id(\"" DESKTOP_ID "\")")),
            qPrintable(trace.left(2000)));
        // What Qt said of the X display it could not use is kept back: the
        // program runs, on Wayland.
        QVERIFY2(!trace.contains(QLatin1String("could not connect to display")),
            qPrintable(trace.left(2000)));
    }
};

QTEST_MAIN(tst_Program)
#include "tst_program.moc"
