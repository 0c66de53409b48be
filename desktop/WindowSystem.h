// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/PlatformFailure.h"

#include <QByteArray>
#include <QList>

#include <string>

namespace desktop {

// What the environment says about the displays a program could use, read
// once at start.
struct DisplayEnvironment
{
    QByteArray platform; // QT_QPA_PLATFORM, or Qt's -platform argument
    QByteArray display; // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType; // XDG_SESSION_TYPE
    QByteArray runtimeDir; // XDG_RUNTIME_DIR

    // The process's environment and arguments (a -platform argument counts
    // as the user's choice, as it does for Qt).
    static DisplayEnvironment OfProcess(int argc, char **argv);
};

// Qt's platform plugins to try, in order. The user's choice wins. Otherwise
// X11 comes first whenever DISPLAY is set: in a Wayland session that is
// XWayland, where the window opens where it was designed to and its error
// box stays over it, which Wayland leaves to the compositor. Wayland follows
// when the session offers it, and is the only choice without DISPLAY. A
// Wayland socket that cannot be found is not tried: looking for it makes
// the Wayland library print its own complaint.
QList<QByteArray> PlatformsToTry(const DisplayEnvironment &environment);

// Names what is missing when none of `platforms` could be started, for one
// line on standard error: for each, the display that does not answer or
// refused the connection, or the window system that is not there or could
// not be loaded, as `failures` tell (a window system they do not name is
// taken for one whose display does not answer).
std::string WhatIsMissing(const DisplayEnvironment &environment, const QList<QByteArray> &platforms,
    const PlatformFailures &failures = {});

} // namespace desktop
