// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/WindowSystem.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace desktop {

namespace {

bool isWayland(const QByteArray &platform)
{
    return platform.startsWith("wayland");
}
bool isX11(const QByteArray &platform)
{
    return platform.startsWith("xcb");
}

// Where the Wayland library looks for the compositor's socket; empty when it
// cannot know (a relative name and no XDG_RUNTIME_DIR).
QByteArray waylandSocket(const DisplayEnvironment &environment)
{
    QByteArray name
        = environment.waylandDisplay.isEmpty() ? "wayland-0" : environment.waylandDisplay;
    if (name.startsWith('/'))
        return name;
    if (environment.runtimeDir.isEmpty())
        return {};
    return environment.runtimeDir + '/' + name;
}

// One phrase from pieces, appended in turn (GCC 12 warns falsely about
// overlapping copies in chains of string operator+).
std::string phrase(std::initializer_list<std::string_view> pieces)
{
    std::string joined;
    for (const std::string_view piece : pieces)
        joined.append(piece);
    return joined;
}

std::string_view view(const QByteArray &text)
{
    return std::string_view(text.constData(), size_t(text.size()));
}

std::string noAnswer(const DisplayEnvironment &environment, const QByteArray &platform)
{
    if (isX11(platform)) {
        if (environment.display.isEmpty())
            return "no X display (DISPLAY is not set)";
        return phrase({"the X display '", view(environment.display), "' does not answer"});
    }
    if (isWayland(platform)) {
        const QByteArray socket = waylandSocket(environment);
        if (socket.isEmpty()) {
            const QByteArray name
                = environment.waylandDisplay.isEmpty() ? "wayland-0" : environment.waylandDisplay;
            return phrase({"the Wayland display '", view(name),
                "' cannot be found (XDG_RUNTIME_DIR is not set)"});
        }
        return phrase({"the Wayland display '", view(socket), "' does not answer"});
    }
    return phrase({"the window system '", view(platform), "' could not be started"});
}

std::string missing(const DisplayEnvironment &environment, const QByteArray &platform,
    const PlatformFailures &failures)
{
    // Qt takes the part before a colon as the plug-in's name, in lower case.
    const QByteArray name = platform.split(':').first().toLower();
    const auto found = failures.find(name);
    if (found == failures.end())
        return noAnswer(environment, platform);
    const PlatformFailure &failure = found->second;
    switch (failure.kind) {
    case PlatformFailure::Kind::NotInstalled:
        return phrase({"the window system '", view(name), "' is not installed"});
    case PlatformFailure::Kind::NotLoaded:
        return phrase(
            {"the window system '", view(name), "' could not be loaded: ", failure.reason});
    case PlatformFailure::Kind::Refused:
        if (isX11(platform))
            return phrase({"the X display '", view(environment.display),
                "' refused the connection: ", failure.reason});
        break;
    case PlatformFailure::Kind::NotStarted:
        if (isX11(platform)) {
            return phrase({"the X display '", view(environment.display),
                "' answers, but the window system '", view(name), "' did not start",
                failure.reason.empty() ? "" : ": ", failure.reason});
        }
        break;
    case PlatformFailure::Kind::NoAnswer:
        break;
    }
    return noAnswer(environment, platform);
}

} // namespace

DisplayEnvironment DisplayEnvironment::OfProcess(int argc, char **argv)
{
    DisplayEnvironment environment;
    environment.platform = qgetenv("QT_QPA_PLATFORM");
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

QList<QByteArray> PlatformsToTry(const DisplayEnvironment &environment)
{
    if (!environment.platform.isEmpty())
        return environment.platform.split(';');
    QList<QByteArray> platforms;
    if (!environment.display.isEmpty())
        platforms.append("xcb");
    const bool waylandOffered
        = !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    if (waylandOffered && !waylandSocket(environment).isEmpty())
        platforms.append("wayland");
    return platforms;
}

std::string WhatIsMissing(const DisplayEnvironment &environment, const QList<QByteArray> &platforms,
    const PlatformFailures &failures)
{
    // What the program would have tried, Wayland included where the session
    // offers it even when its socket could not be found.
    QList<QByteArray> considered = platforms;
    const bool waylandOffered
        = !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    if (environment.platform.isEmpty() && waylandOffered
        && std::none_of(considered.cbegin(), considered.cend(), isWayland))
        considered.append("wayland");
    if (considered.isEmpty())
        return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    std::string reasons;
    for (const QByteArray &platform : considered) {
        if (!reasons.empty())
            reasons += "; ";
        reasons += missing(environment, platform, failures);
    }
    return reasons;
}

} // namespace desktop
