// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The program as a whole, started as a separate process the way a desktop
// starts it, and driven through the X server.

#include "AccessibilityStandIns.h"
#include "InputMethodStandIns.h"
#include "OwnXServer.h"
#include "ProgramProcess.h"
#include "SessionBusStandIns.h"
#include "XDisplay.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <optional>

using namespace programprocess;

Q_DECLARE_METATYPE(AccessibilitySession::Stopped)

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

// Another program holding the clipboard or the selection with a text, as
// a terminal or a spreadsheet does: xclip, stopped (SIGSTOP) or not once it
// holds it.
class ClipboardHolder
{
public:
    ClipboardHolder(const QProcessEnvironment &environment, const QString &selection,
        const QString &text, bool stopped)
    {
        holder.setProcessEnvironment(environment);
        holder.start(QStringLiteral("xclip"), {"-selection", selection, "-quiet"});
        if (!holder.waitForStarted())
            return;
        holder.write(text.toUtf8());
        holder.waitForBytesWritten();
        holder.closeWriteChannel();
        QDeadlineTimer held(10000);
        while (!held.hasExpired()
            && run(QStringLiteral("xclip"), {"-o", "-selection", selection}, environment, 1000)
                != text)
            QThread::msleep(20);
        if (held.hasExpired())
            return;
        isStopped = stopped && ::kill(pid_t(holder.processId()), SIGSTOP) == 0;
        holds = !stopped || isStopped;
    }
    ~ClipboardHolder()
    {
        if (isStopped)
            ::kill(pid_t(holder.processId()), SIGCONT);
        holder.kill();
        holder.waitForFinished();
    }
    ClipboardHolder(const ClipboardHolder &) = delete;
    ClipboardHolder &operator=(const ClipboardHolder &) = delete;

    bool ready() const { return holds; }

private:
    QProcess holder;
    bool isStopped = false;
    bool holds = false;
};

// The authority file the program is given for a display that wants a cookie.
enum class Authority { Empty, WithTheCookie };

// The session bus the program is given.
enum class SessionBusGiven { SilentSocket, StoppedDaemon, TheSessions, Gone, Garbage, Empty };

// Where the program is told of an accessibility bus that does not answer.
enum class SilentBusIn { Nowhere, RootWindow, Environment };

// Where a paste comes from: the clipboard (Ctrl+V) or the selection (the
// middle button).
enum class PasteFrom { Clipboard, Selection };

} // namespace

Q_DECLARE_METATYPE(Authority)
Q_DECLARE_METATYPE(SessionBusGiven)
Q_DECLARE_METATYPE(SilentBusIn)
Q_DECLARE_METATYPE(PasteFrom)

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
        QTest::addColumn<Authority>("authority");
        QTest::addColumn<QStringList>("missing"); // the wordings each Qt gives
        // The display, %1 below, is one that wants its cookie.
        QTest::newRow("display wants a cookie, given none")
            << "xcb" << Authority::Empty
            << QStringList{"the X display '%1' refused the connection: Authorization required, "
                           "but no authorization protocol specified"};
        QTest::newRow("display given its cookie")
            << "xcb" << Authority::WithTheCookie << QStringList{};
        // Qt's reason, after ours: Qt 6.4 puts the dynamic loader's own in
        // parentheses, Qt 6.8 does not.
        const QString cannotLoad = QStringLiteral(
            "the window system 'unloadable' could not be loaded: Cannot load "
            "library " UNLOADABLE_PLATFORM_FOLDER "/libunloadable_platform.so: %1");
        const QString loaderSays = QStringLiteral(
            "libmissing_dependency.so: cannot open shared object file: No such file or directory");
        QTest::newRow("plug-in cannot be loaded")
            << "unloadable" << Authority::WithTheCookie
            << QStringList{cannotLoad.arg(u'(' + loaderSays + u')'), cannotLoad.arg(loaderSays)};
        QTest::newRow("plug-in not there")
            << "nosuch" << Authority::WithTheCookie
            << QStringList{"the window system 'nosuch' is not installed"};
    }

    void whatKeepsItFromStartingIsNamed()
    {
        QFETCH(QString, platform);
        QFETCH(Authority, authority);
        QFETCH(QStringList, missing);
        const CookieDisplay server;
        QVERIFY2(!server.display().isEmpty(), "Xvfb with an authority file did not start");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server.display());
        environment.insert(QStringLiteral("XAUTHORITY"),
            authority == Authority::WithTheCookie ? server.authority()
                                                  : QStringLiteral("/dev/null"));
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
        QTest::addColumn<SessionBusGiven>("bus");
        QTest::addColumn<bool>("silent");
        QTest::newRow("socket that never answers") << SessionBusGiven::SilentSocket << true;
        QTest::newRow("stopped daemon") << SessionBusGiven::StoppedDaemon << true;
        QTest::newRow("the session's bus") << SessionBusGiven::TheSessions << false;
        QTest::newRow("gone") << SessionBusGiven::Gone << false;
        QTest::newRow("garbage") << SessionBusGiven::Garbage << false;
        QTest::newRow("empty") << SessionBusGiven::Empty << false;
    }

    void whateverTheSessionBusDoesTheWindowComesUp()
    {
        QFETCH(SessionBusGiven, bus);
        QFETCH(bool, silent);
        std::optional<SilentSocket> silentSocket;
        std::optional<StoppedBus> stoppedBus;
        QString address;
        switch (bus) {
        case SessionBusGiven::SilentSocket:
            address = QString::fromStdString(silentSocket.emplace().address());
            break;
        case SessionBusGiven::StoppedDaemon:
            address = QString::fromStdString(stoppedBus.emplace().address());
            break;
        case SessionBusGiven::TheSessions:
            address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
            break;
        case SessionBusGiven::Gone:
            address = QStringLiteral("unix:path=/nonexistent/bus");
            break;
        case SessionBusGiven::Garbage:
            address = QStringLiteral("garbage");
            break;
        case SessionBusGiven::Empty:
            break;
        }
        QVERIFY2(!address.isEmpty() || bus == SessionBusGiven::Empty,
            "the bus of this row could not be made");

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

    // The accessibility stack of a desktop session, with each of its parts
    // stopped in turn, and a socket that takes connections and never answers
    // named wherever Qt looks for the accessibility bus.
    void whateverTheAccessibilityStackDoesTheWindowComesUp_data()
    {
        using Stopped = AccessibilitySession::Stopped;
        QTest::addColumn<Stopped>("stopped");
        QTest::addColumn<bool>("statusOn");
        // Where a bus that never answers is named: on the root window or in
        // AT_SPI_BUS_ADDRESS.
        QTest::addColumn<SilentBusIn>("silentBusIn");
        QTest::addColumn<bool>("stoppedDaemonInstead"); // of a silent socket
        // What the one line names, with %1 for the bus; empty for no line.
        QTest::addColumn<QString>("silent");

        const QString bus = QStringLiteral("the accessibility bus '%1'");
        const QString launcher
            = QStringLiteral("the accessibility bus launcher on the session bus");
        const QString registry = QStringLiteral("the accessibility registry on '%1'");
        QTest::newRow("all answer")
            << Stopped::Nothing << false << SilentBusIn::Nowhere << false << QString();
        QTest::newRow("all answer, accessibility on")
            << Stopped::Nothing << true << SilentBusIn::Nowhere << false << QString();
        QTest::newRow("bus stopped")
            << Stopped::AccessibilityBus << false << SilentBusIn::Nowhere << false << bus;
        QTest::newRow("bus stopped, accessibility on")
            << Stopped::AccessibilityBus << true << SilentBusIn::Nowhere << false << bus;
        QTest::newRow("launcher stopped")
            << Stopped::Launcher << false << SilentBusIn::Nowhere << false << launcher;
        QTest::newRow("registry stopped, accessibility on")
            << Stopped::Registry << true << SilentBusIn::Nowhere << false << registry;
        // Qt 6.4 registers the program with the registry only when
        // accessibility is on; Qt 6.8 and later whatever the status says.
        QTest::newRow("registry stopped, accessibility off")
            << Stopped::Registry << false << SilentBusIn::Nowhere << false
            << (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? registry : QString());
        QTest::newRow("root window names a socket that never answers")
            << Stopped::Nothing << false << SilentBusIn::RootWindow << false << bus;
        QTest::newRow("AT_SPI_BUS_ADDRESS names a socket that never answers")
            << Stopped::Nothing << false << SilentBusIn::Environment << false << bus;
        QTest::newRow("AT_SPI_BUS_ADDRESS names a stopped daemon")
            << Stopped::Nothing << false << SilentBusIn::Environment << true << bus;
    }

    void whateverTheAccessibilityStackDoesTheWindowComesUp()
    {
        QFETCH(AccessibilitySession::Stopped, stopped);
        QFETCH(bool, statusOn);
        QFETCH(SilentBusIn, silentBusIn);
        QFETCH(bool, stoppedDaemonInstead);
        QFETCH(QString, silent);
        AccessibilitySession session(stopped, statusOn);
        QVERIFY2(session.ready(), "the accessibility stack of this row could not be made");
        QProcessEnvironment environment = session.environment();
        QString silentBus = session.accessibilityBus();
        std::optional<SilentSocket> silentSocket;
        std::optional<StoppedBus> stoppedBus;
        if (silentBusIn != SilentBusIn::Nowhere) {
            silentBus
                = QString::fromStdString(stoppedDaemonInstead ? stoppedBus.emplace().address()
                                                              : silentSocket.emplace().address());
            QVERIFY(!silentBus.isEmpty());
            if (silentBusIn == SilentBusIn::RootWindow)
                QVERIFY(session.nameOnRootWindow(silentBus));
            else
                environment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), silentBus);
        }

        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath);
        const xcb_window_t window
            = waitForWindow(program, QStringLiteral("^Кварбел$"), environment);
        QVERIFY(window);
        // The window answers at once: Return on OK brings the box for the
        // empty weight.
        pressKeysIn(window, {"Return"}, environment);
        XDisplay display(session.display());
        QTRY_VERIFY(display.clientWindow(program.processId(), QStringLiteral("weight")) != 0);
        pressKeysIn(display.clientWindow(program.processId(), QStringLiteral("weight")), {"Return"},
            environment);
        const Ended end = closeAndWaitForEnd(program, window, session.display());
        QVERIFY2(end.ended, qPrintable(end.standardError));
        QCOMPARE(end.code, 0);

        const QString expected = silent.isEmpty() ? QString()
                                                  : programPath + QStringLiteral(": ")
                + (silent.contains(QLatin1String("%1")) ? silent.arg(silentBus) : silent)
                + QStringLiteral(" does not answer; running without accessibility\n");
        QCOMPARE(end.standardError, expected);
    }

    // ibus serving the display, answering or stopped: either way the window
    // comes up and takes digits and Cyrillic, through ibus or, when it does
    // not answer, through Qt's own keyboard handling.
    void whateverIbusDoesTheWindowComesUpAndTakesTyping_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("ibus answers") << false;
        QTest::newRow("ibus stopped") << true;
    }

    void whateverIbusDoesTheWindowComesUpAndTakesTyping()
    {
        QFETCH(bool, stopped);
        IbusSession ibus(stopped);
        QVERIFY2(ibus.ready(), "ibus could not be started");
        QProcessEnvironment environment = ibus.environment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath);
        const xcb_window_t window
            = waitForWindow(program, QStringLiteral("^Кварбел$"), environment);
        QVERIFY(window);
        // Tab from OK to the weight field, the text typed there, and all of
        // it copied out of the field again.
        pressKeysIn(window, {"Tab"}, environment);
        const auto copied = [&] {
            return run(QStringLiteral("xclip"),
                {"-o", "-selection", "clipboard", "-target", "UTF8_STRING"}, environment);
        };
        // xdotool maps a spare key for each Cyrillic letter just before it
        // presses it and hands the key on to the next letter (or back to
        // nothing) once the delay is over, and a program busy on a loaded
        // machine asks for the map only then, and loses the letter (seen on
        // two cores, about one run in two; under the sanitizers three times
        // at one pace). Typed again from an empty field, at most three
        // times, each slower: a program that cannot take the letters fails
        // all.
        for (const char *delay : {"30", "300", "1000"}) {
            pressKeysIn(window, {"ctrl+a", "BackSpace"}, environment);
            run(QStringLiteral("xdotool"), {"type", "--delay", delay, "80жЖ"}, environment);
            pressKeysIn(window, {"ctrl+a", "ctrl+c"}, environment);
            if (QTest::qWaitFor([&] { return copied() == QStringLiteral("80жЖ"); }, 3000))
                break;
        }
        QCOMPARE(copied(), QStringLiteral("80жЖ"));
        const Ended end = closeAndWaitForEnd(program, window, ibus.display());
        QVERIFY2(end.ended, qPrintable(end.standardError));
        QCOMPARE(end.code, 0);
        const QString expected = stopped
            ? programPath + QStringLiteral(": the input method's bus '") + ibus.address()
                + QStringLiteral("' (ibus) does not answer; running without the input method\n")
            : QString();
        QCOMPARE(end.standardError, expected);
    }

    // A paste from another program's clipboard (Ctrl+V) or selection (the
    // middle button): taken when the other program answers, and not at all
    // when it has stopped, the window answering again at once.
    void aPasteFromAnOwnerThatDoesNotAnswerDoesNotHappen_data()
    {
        QTest::addColumn<PasteFrom>("from");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("Ctrl+V, owner answers") << PasteFrom::Clipboard << false;
        QTest::newRow("Ctrl+V, owner stopped") << PasteFrom::Clipboard << true;
        QTest::newRow("middle button, owner answers") << PasteFrom::Selection << false;
        QTest::newRow("middle button, owner stopped") << PasteFrom::Selection << true;
    }

    void aPasteFromAnOwnerThatDoesNotAnswerDoesNotHappen()
    {
        QFETCH(PasteFrom, from);
        QFETCH(bool, stopped);
        // The clipboard of a server of its own, which no other test sets.
        OwnXServer server;
        QVERIFY(!server.display().isEmpty());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath);
        const xcb_window_t window
            = waitForWindow(program, QStringLiteral("^Кварбел$"), environment);
        QVERIFY(window);
        // "1" in the weight field, then the paste of "70".
        pressKeysIn(window, {"Tab", "1"}, environment);
        // As xclip names them.
        const QString selection = from == PasteFrom::Clipboard ? QStringLiteral("clipboard")
                                                               : QStringLiteral("primary");
        ClipboardHolder holder(environment, selection, QStringLiteral("70"), stopped);
        QVERIFY2(holder.ready(), "xclip did not take the selection");
        if (from == PasteFrom::Clipboard) {
            pressKeysIn(window, {"ctrl+v"}, environment);
        } else {
            // At the end of the text in the weight field (176, 72, 121 x 21).
            run(QStringLiteral("xdotool"),
                {"mousemove", "--window", QString::number(window), "270", "82", "click", "2"},
                environment);
        }
        // The field copied out. A reader waits for a silent owner as long as
        // it is let, so each try is cut short; and the window must answer
        // within the five seconds Qt's tests wait for anything, far from the
        // fifteen a paste from a silent owner holds it in Qt.
        pressKeysIn(window, {"ctrl+a", "ctrl+c"}, environment);
        const QString expected = stopped ? QStringLiteral("1") : QStringLiteral("170");
        QDeadlineTimer answered(5000);
        QString copied;
        while ((copied = run(
                    QStringLiteral("xclip"), {"-o", "-selection", "clipboard"}, environment, 1000))
                != expected
            && !answered.hasExpired())
            QThread::msleep(20);
        QCOMPARE(copied, expected);
        const Ended end = closeAndWaitForEnd(program, window, server.display());
        QVERIFY2(end.ended, qPrintable(end.standardError));
        QCOMPARE(end.standardError, QString());
    }

    // The window manager killed while an error box is open: the input focus
    // falls to the pointer, and the box takes the keyboard back, so Return
    // closes it with no click.
    void theBoxKeepsTheKeyboardWhenTheWindowManagerGoes_data()
    {
        QTest::addColumn<bool>("killed");
        // Ended, it takes its marks off the root window; killed, it leaves
        // them there.
        QTest::newRow("ended") << false;
        QTest::newRow("killed") << true;
    }

    void theBoxKeepsTheKeyboardWhenTheWindowManagerGoes()
    {
        QFETCH(bool, killed);
        OwnXServer server;
        QVERIFY(!server.display().isEmpty());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
        QProcess windowManager;
        windowManager.setProcessEnvironment(environment);
        windowManager.start(QStringLiteral("openbox"), {});
        QVERIFY(windowManager.waitForStarted());
        QTRY_VERIFY(
            !run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}, environment)
                 .contains(QLatin1String("no such atom")));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath);
        const xcb_window_t window
            = waitForWindow(program, QStringLiteral("^Кварбел$"), environment);
        QVERIFY(window);
        pressKeysIn(window, {"Return"}, environment);
        const xcb_window_t box = waitForWindow(program, QStringLiteral("^weight$"), environment);
        QVERIFY(box);
        QTRY_COMPARE(run(QStringLiteral("xdotool"), {"getwindowfocus"}, environment).toUInt(), box);

        if (killed)
            windowManager.kill();
        else
            windowManager.terminate();
        QVERIFY(windowManager.waitForFinished());
        QTRY_COMPARE(run(QStringLiteral("xdotool"), {"getwindowfocus"}, environment).toUInt(), box);
        // Where the keys go, as a user types them: no window is focused for
        // the press.
        run(QStringLiteral("xdotool"), {"key", "Return"}, environment);
        QTRY_VERIFY(!run(QStringLiteral("xdotool"),
            {"search", "--onlyvisible", "--pid", QString::number(program.processId()), "--name",
                "^weight$"},
            environment)
                         .split(u'\n')
                         .contains(QString::number(box)));
        const Ended end = closeAndWaitForEnd(program, window, server.display());
        QVERIFY2(end.ended, qPrintable(end.standardError));
        QCOMPARE(end.code, 0);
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
