// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/WhatIsMissing.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace desktop {

namespace {

// One phrase from pieces, appended in turn (GCC 12 warns falsely about
// overlapping copies in chains of string operator+).
std::string phrase(std::initializer_list<std::string_view> pieces)
{
    std::string joined;
    for (const std::string_view piece : pieces)
        joined.append(piece);
    return joined;
}

// Borrows the bytes of `text`. A temporary passed here lives until the end of the full expression,
// long enough for phrase() to copy it, but the view must not be stored beyond that.
std::string_view view(const QByteArray &text)
{
    return std::string_view(text.constData(), size_t(text.size()));
}

// ": reason", or nothing without one.
std::string because(const std::string &reason)
{
    return reason.empty() ? std::string() : phrase({": ", reason});
}

// Words the failure of a platform whose plug-in is not itself to blame. A missing DISPLAY or
// socket path is settled first, since then there was nothing to ask and `answer` has no bearing.
std::string ofDisplay(const DisplayEnvironment &environment, const QByteArray &platform,
    const DisplayAnswer &answer, const std::string &qtSays)
{
    const QByteArray name = pluginName(platform);
    QByteArray display;
    if (isX11(platform)) {
        if (environment.display.isEmpty())
            return "no X display (DISPLAY is not set)";
        display = "the X display '" + environment.display + '\'';
    } else if (isWayland(platform)) {
        const QByteArray socket = environment.waylandSocket();
        if (socket.isEmpty()) {
            return phrase({"the Wayland display '", view(environment.waylandName()),
                "' cannot be found (XDG_RUNTIME_DIR is not set)"});
        }
        // With the name "wayland-1" and the runtime directory "/run/user/1000", an unanswered
        // display reads "the Wayland display '/run/user/1000/wayland-1' does not answer".
        display = "the Wayland display '" + socket + '\'';
    } else {
        // Neither X11 nor Wayland, so there is no display to name and only Qt's reason can be
        // given.
        return phrase(
            {"the window system '", view(name), "' could not be started", because(qtSays)});
    }
    // No default case, so that a compiler can warn when a kind is added and not handled here.
    switch (answer.kind) {
    case DisplayAnswer::Kind::NoAnswer:
        break;
    case DisplayAnswer::Kind::Refused:
        return phrase({view(display), " refused the connection", because(answer.reason)});
    case DisplayAnswer::Kind::Accepted:
        return phrase({view(display), " answers, but the window system '", view(name),
            "' did not start", because(qtSays)});
    }
    return phrase({view(display), " does not answer"});
}

// Settles whether the plug-in or the display is to blame. Both maps are looked up by plug-in name,
// so a platform given as "xcb:option" finds the entries for "xcb".
std::string missing(const DisplayEnvironment &environment, const QByteArray &platform,
    const PlatformFailures &failures, const DisplayAnswers &answers)
{
    const QByteArray name = pluginName(platform);
    // Stays as constructed for a platform that has no entry in `failures`.
    PlatformFailure failure;
    if (const auto found = failures.find(name); found != failures.end())
        failure = found->second;
    switch (failure.kind) {
    case PlatformFailure::Kind::NotInstalled:
        return phrase({"the window system '", view(name), "' is not installed"});
    case PlatformFailure::Kind::NotLoaded:
        return phrase(
            {"the window system '", view(name), "' could not be loaded", because(failure.reason)});
    // The plug-in was there and loaded, so the display has to explain the failure.
    case PlatformFailure::Kind::DidNotStart:
        break;
    }
    const auto answered = answers.find(name);
    return ofDisplay(environment, platform,
        answered != answers.end() ? answered->second : DisplayAnswer{}, failure.reason);
}

} // namespace

// Keeps the order of `considered` and joins one phrase for each entry: with both plug-ins absent,
// "the window system 'xcb' is not installed; the window system 'wayland' is not installed". An
// entry listed twice is named twice.
std::string whatIsMissing(const DisplayEnvironment &environment,
    const QList<QByteArray> &considered, const PlatformFailures &failures,
    const DisplayAnswers &answers)
{
    // With lists made by platformsToTry() and platformsConsidered(), empty means that no platform
    // was chosen, DISPLAY is empty and the session offers no Wayland.
    if (considered.isEmpty())
        return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    std::string reasons;
    for (const QByteArray &platform : considered) {
        if (!reasons.empty())
            reasons += "; ";
        reasons += missing(environment, platform, failures, answers);
    }
    return reasons;
}

void sayCannotStart(const char *programName, const std::string &whatIsMissing)
{
    std::fprintf(stderr, "%s: cannot start: %s\n", programName, whatIsMissing.c_str());
    // StartupOutput leaves through _Exit right after this, which need not flush streams.
    std::fflush(stderr);
}

} // namespace desktop
