// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>

namespace desktop {

// What the environment says about the displays a program could use, read
// once at start, and what follows from it.
struct DisplayEnvironment
{
    QByteArray platform; // QT_QPA_PLATFORM, or Qt's -platform argument
    QByteArray display; // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType; // XDG_SESSION_TYPE
    QByteArray runtimeDir; // XDG_RUNTIME_DIR

    // The process's environment and arguments (a -platform argument counts
    // as the user's choice, as it does for Qt).
    static DisplayEnvironment ofProcess(int argc, char **argv);

    // Whether the session offers Wayland: it names a Wayland display, or
    // says it is a Wayland session.
    bool offersWayland() const;
    // The Wayland display as the Wayland library names it: WAYLAND_DISPLAY,
    // or "wayland-0" without one.
    QByteArray waylandName() const;
    // Where the Wayland library looks for the compositor's socket; empty
    // when it cannot know (a relative name and no XDG_RUNTIME_DIR).
    QByteArray waylandSocket() const;
};

bool isX11(const QByteArray &platform);
bool isWayland(const QByteArray &platform);
// The plug-in a platform names, as Qt takes it: the part before a colon
// (its arguments), in lower case.
QByteArray pluginName(const QByteArray &platform);

// Qt's platform plugins to try, in order. The user's choice wins. Otherwise
// X11 comes first whenever DISPLAY is set: in a Wayland session that is
// XWayland, where the window opens where it was designed to and its error
// box stays over it, which Wayland leaves to the compositor. Wayland follows
// when the session offers it, and is the only choice without DISPLAY. A
// Wayland socket that cannot be found is not tried: looking for it makes
// the Wayland library print its own complaint.
QList<QByteArray> platformsToTry(const DisplayEnvironment &environment);

// What a failure to start is about: the platforms tried, and Wayland where
// the program chose and the session offers it, even when its socket could
// not be found and it was not tried.
QList<QByteArray> platformsConsidered(
    const DisplayEnvironment &environment, const QList<QByteArray> &tried);

// Qt reads the window systems to try from the environment (QT_QPA_PLATFORM)
// only while it starts; the program's choice is put there for that moment
// and taken back, unless the user made a choice of their own.
class PlatformChoice
{
public:
    PlatformChoice(const DisplayEnvironment &environment, const QList<QByteArray> &platforms);
    ~PlatformChoice() { end(); }
    PlatformChoice(const PlatformChoice &) = delete;
    PlatformChoice &operator=(const PlatformChoice &) = delete;

    // Once Qt has started.
    void end();

private:
    bool chosen = false;
};

} // namespace desktop
