// The program as a whole, started as a separate process the way a desktop
// starts it, and driven through the X server.

#include "BrokenForm.h"

#include "platform/FormLoadError.h"
#include "platform/TApplication.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cstring>

namespace {

const QString programPath = QStringLiteral(WEIGHT_PROGRAM);
const QString brokenProgramPath = QStringLiteral(BROKEN_FORM_PROGRAM);

QString run(const QString &tool, const QStringList &arguments, int timeoutMs = 10000)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The id of the first visible window of `program` whose name matches
// `pattern`, waiting for it to appear; 0 if none does in time.
xcb_window_t waitForWindow(const QProcess &program, const QString &pattern)
{
    const QString found = run(QStringLiteral("xdotool"),
        {"search", "--sync", "--all", "--onlyvisible", "--pid",
            QString::number(program.processId()), "--name", pattern});
    return found.section(u'\n', 0, 0).toUInt();
}

void pressReturnIn(xcb_window_t window)
{
    run(QStringLiteral("xdotool"),
        {"windowfocus", "--sync", QString::number(window), "key", "--clearmodifiers", "Return"});
}

QString windowProperty(xcb_window_t window, const char *name)
{
    return run(
        QStringLiteral("xprop"), {"-id", QString::number(window), QString::fromLatin1(name)});
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

// What the close box of a window manager sends: WM_DELETE_WINDOW.
void askToClose(xcb_window_t window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(
        connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    xcb_disconnect(connection);
}

struct Finished
{
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString standardError;
};

Finished waitForEnd(QProcess &process, int timeoutMs = 10000)
{
    Finished result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.status = process.exitStatus();
    result.code = process.exitCode();
    result.standardError = QString::fromUtf8(process.readAllStandardError());
    return result;
}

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
        askToClose(window);
        const Finished end = waitForEnd(program, 30000);
        QVERIFY2(end.finished, qPrintable(end.standardError));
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
        pressReturnIn(box);
        // The icon goes to the desktop in every size the program has.
        const QString icon = windowProperty(window, "_NET_WM_ICON");
        for (const char *size : {"(32 x 32)", "(64 x 64)", "(128 x 128)"})
            QVERIFY2(icon.contains(QLatin1String(size)), size);
        askToClose(window);
        const Finished end = waitForEnd(program);
        QCOMPARE(end.code, 0);
    }

    void failedConstructionShowsApplicationErrorAndExitsWithOne()
    {
        QProcess program;
        program.start(brokenProgramPath);
        const xcb_window_t box = waitForWindow(program, QStringLiteral("^Application Error$"));
        QVERIFY(box);
        pressReturnIn(box);
        const Finished end = waitForEnd(program);
        QVERIFY(end.finished);
        QCOMPARE(end.status, QProcess::NormalExit);
        QCOMPARE(end.code, 1);
        QVERIFY2(end.standardError.contains(QStringLiteral(
                     "Exception platform::EFormLoadError in module broken_form_program.\n"
                     "Event handler 'NoSuchHandler' not found.")),
            qPrintable(end.standardError));
    }

    void failedLoadClearsTheReference()
    {
        platform::TApplication application(QCoreApplication::applicationFilePath());
        platform::Application = &application;
        TBrokenForm *reference = nullptr;
        QVERIFY_THROWS_EXCEPTION(platform::EFormLoadError, application.CreateForm(reference));
        QCOMPARE(reference, nullptr);
        QCOMPARE(application.MainForm(), nullptr);
        platform::Application = nullptr;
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
        const Finished end = waitForEnd(program);
        QVERIFY(end.finished);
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
