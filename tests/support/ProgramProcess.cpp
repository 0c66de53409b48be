// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "ProgramProcess.h"

#include "XDisplay.h"

namespace programprocess {

// Drives programs from outside, through command-line tools and their printed output. run() carries
// the tool calls and returns an empty string when a tool cannot start or overruns its time, so
// callers see failure as missing output. The waiting functions kill a process that does not end in
// time.
QString run(const QString &tool, const QStringList &arguments,
    const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

xcb_window_t waitForWindow(const QProcess &program, const QString &pattern,
    const QProcessEnvironment &environment, WindowMatch match)
{
    // --all demands that both the pid and the pattern match, and --sync waits for such a window;
    // run()'s timeout bounds that wait.
    const QString found = run(QStringLiteral("xdotool"),
        {"search", "--sync", "--all", "--onlyvisible", "--pid",
            QString::number(program.processId()),
            match == WindowMatch::Class ? "--class" : "--name", pattern},
        environment);
    // xdotool prints one window id per line and the first is taken; empty output converts to 0,
    // meaning no window.
    return found.section(u'\n', 0, 0).toUInt();
}

void pressKeysIn(
    xcb_window_t window, const QStringList &keys, const QProcessEnvironment &environment)
{
    run(QStringLiteral("xdotool"),
        QStringList{"windowfocus", "--sync", QString::number(window), "key", "--clearmodifiers"}
            + keys,
        environment);
}

QString windowProperty(xcb_window_t window, const char *name)
{
    // xprop writes text outside ASCII as escapes unless its locale is UTF-8,
    // and a fresh system may have no locale at all.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return run(QStringLiteral("xprop"), {"-id", QString::number(window), QString::fromLatin1(name)},
        environment);
}

void askToClose(xcb_window_t window, const QByteArray &display)
{
    XDisplay(display).askToClose(window);
}

Ended waitForEnd(QProcess &process, int timeoutMs)
{
    Ended result;
    // waitForFinished() returns false for a process that is no longer running, so the state is
    // checked first.
    result.ended = process.state() == QProcess::NotRunning || process.waitForFinished(timeoutMs);
    if (!result.ended) {
        // After the kill, status and code describe the forced end; `ended` stays false to tell it
        // from an end of the program's own.
        process.kill();
        process.waitForFinished();
    }
    result.status = process.exitStatus();
    result.code = process.exitCode();
    result.standardError = QString::fromUtf8(process.readAllStandardError());
    return result;
}

Ended closeAndWaitForEnd(
    QProcess &program, xcb_window_t window, const QByteArray &display, int timeoutMs)
{
    askToClose(window, display);
    return waitForEnd(program, timeoutMs);
}

} // namespace programprocess
