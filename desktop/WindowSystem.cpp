// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/WindowSystem.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace desktop {

// Turns environment variables and arguments into the list of Qt platforms to try. The snapshot
// taken here feeds platformsToTry(), whose list PlatformChoice puts into QT_QPA_PLATFORM while Qt
// starts; platformsConsidered() widens the list for reporting a failure. An explicit platform
// setting overrides the program's own choice throughout.
DisplayEnvironment DisplayEnvironment::ofProcess(int argc, char **argv)
{
    DisplayEnvironment environment;
    environment.platform = qgetenv("QT_QPA_PLATFORM");
    // Stops one short of the end, so that a value always follows. The last argument wins:
    // "-platform xcb -platform wayland" leaves "wayland", whatever the variable said.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            environment.platform = argv[i + 1];
    }
    environment.display = qgetenv("DISPLAY");
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.sessionType = qgetenv("XDG_SESSION_TYPE");
    environment.runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    return environment;
}

bool DisplayEnvironment::offersWayland() const
{
    return !waylandDisplay.isEmpty() || sessionType == "wayland";
}

QByteArray DisplayEnvironment::waylandName() const
{
    return waylandDisplay.isEmpty() ? QByteArray("wayland-0") : waylandDisplay;
}

// An absolute name such as "/tmp/socket" is used as it is; "wayland-0" with "/run/user/1000"
// becomes "/run/user/1000/wayland-0".
QByteArray DisplayEnvironment::waylandSocket() const
{
    QByteArray name = waylandName();
    if (name.startsWith('/'))
        return name;
    if (runtimeDir.isEmpty())
        return {};
    return runtimeDir + '/' + name;
}

bool isX11(const QByteArray &platform)
{
    return platform.startsWith("xcb");
}

bool isWayland(const QByteArray &platform)
{
    // A prefix match, so variants such as "wayland-egl" count too.
    return platform.startsWith("wayland");
}

QByteArray pluginName(const QByteArray &platform)
{
    return platform.split(':').first().toLower();
}

QList<QByteArray> platformsToTry(const DisplayEnvironment &environment)
{
    // "wayland;xcb" gives two entries, tried in that order.
    if (!environment.platform.isEmpty())
        return environment.platform.split(';');
    QList<QByteArray> platforms;
    if (!environment.display.isEmpty())
        platforms.append("xcb");
    if (environment.offersWayland() && !environment.waylandSocket().isEmpty())
        platforms.append("wayland");
    return platforms;
}

// Adds Wayland at most once, and only when the user chose no platform. This brings back a Wayland
// display that platformsToTry() left out for want of a socket path.
QList<QByteArray> platformsConsidered(
    const DisplayEnvironment &environment, const QList<QByteArray> &tried)
{
    QList<QByteArray> considered = tried;
    if (environment.platform.isEmpty() && environment.offersWayland()
        && std::none_of(considered.cbegin(), considered.cend(), isWayland))
        considered.append("wayland");
    return considered;
}

PlatformChoice::PlatformChoice(
    const DisplayEnvironment &environment, const QList<QByteArray> &platforms)
{
    if (environment.platform.isEmpty() && !platforms.isEmpty()) {
        // Qt splits the variable at semicolons, so xcb and wayland go in as "xcb;wayland". This
        // changes the environment of the whole process, so it has to happen before Qt starts.
        qputenv("QT_QPA_PLATFORM", platforms.join(';'));
        chosen = true;
    }
}

void PlatformChoice::end()
{
    if (chosen)
        qunsetenv("QT_QPA_PLATFORM");
    // Keeps a second call, such as the destructor's, from removing a value set in the meantime.
    chosen = false;
}

} // namespace desktop
