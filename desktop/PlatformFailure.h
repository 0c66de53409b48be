// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <map>
#include <string>

namespace desktop {

// Why one window system did not start, as Qt said while trying it and, for
// X11, as its display says when asked again.
struct PlatformFailure
{
    enum class Kind {
        NoAnswer, // the plug-in loaded; its display did not answer
        NotInstalled, // Qt has no plug-in of that name
        NotLoaded, // the plug-in is there but could not be loaded, for `reason`
        Refused, // the display refused the connection, for `reason`
        NotStarted, // the display answers, yet the window system failed (Qt's words)
    };
    Kind kind = Kind::NoAnswer;
    // For NoAnswer, the warnings Qt gave during the try, which say what went
    // wrong should the display answer after all.
    std::string reason;
};

// By the window system's name, as Qt names its plug-ins ("xcb", "wayland").
using PlatformFailures = std::map<QByteArray, PlatformFailure>;

// Works around Qt having no API that says why a window system did not
// start: its English messages are read (needed on Qt 6.4, 6.8 and 6.11 alike;
// not reported upstream). Qt 6.8 words a library that cannot be loaded
// without the parentheses of 6.4, which is passed on as Qt says it.
//
// Follows what Qt says while it tries the window systems one after the
// other, and keeps for each that failed how far it got. Qt ends each try
// that fails with one message of its own ("Could not load the Qt platform
// plugin "xcb" ... even though it was found.", or "Could not find ...");
// what came before it belongs to that try. Qt gives the reason a plug-in
// could not be loaded only in a debug message of qt.core.library, which
// must be switched on for it.
class PlatformAttempts
{
public:
    void Read(QtMsgType type, const char *category, const QString &text);
    const PlatformFailures &Failures() const { return failures; }

private:
    std::string loadError;
    std::string warnings;
    PlatformFailures failures;
};

} // namespace desktop
