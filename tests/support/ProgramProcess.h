// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// Drives a program started as a separate process through the X server, the
// way a desktop and its user do.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

namespace programprocess {

// Runs a command line tool and returns what it printed, trimmed; empty when it
// did not finish in time.
QString run(const QString &tool, const QStringList &arguments,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
    int timeoutMs = 10000);

// What waitForWindow matches `pattern` against.
enum class WindowMatch { Name, Class };

// The first visible window of `program` whose name (or class) matches
// `pattern`, waiting for it to appear; 0 if none does in time.
xcb_window_t waitForWindow(const QProcess &program, const QString &pattern,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
    WindowMatch match = WindowMatch::Name);

// Gives `window` the keyboard and presses the keys there.
void pressKeysIn(xcb_window_t window, const QStringList &keys,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// One property of a window as xprop prints it.
QString windowProperty(xcb_window_t window, const char *name);

// What the close box of a window manager sends: WM_DELETE_WINDOW, on the
// test's display or the one named.
void askToClose(xcb_window_t window, const QByteArray &display = {});

struct Ended
{
    bool ended = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString standardError;
};

// Waits for the process to end, killing it when it does not in time.
Ended waitForEnd(QProcess &process, int timeoutMs = 30000);

// Asks `window` to close, as its close box would, and waits for `program`
// to end.
Ended closeAndWaitForEnd(
    QProcess &program, xcb_window_t window, const QByteArray &display = {}, int timeoutMs = 30000);

} // namespace programprocess
