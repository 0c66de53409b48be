// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <map>
#include <string>

namespace desktop {

// Why one window system did not start, as far as Qt's messages say.
struct PlatformFailure
{
    enum class Kind {
        DidNotStart, // the plug-in loaded, or Qt did not say; `reason` holds Qt's warnings
        NotInstalled, // Qt has no plug-in of that name
        NotLoaded, // the plug-in is there but could not be loaded, for `reason`
    };
    Kind kind = Kind::DidNotStart;
    std::string reason;
};

// By the window system's name, as Qt names its plug-ins ("xcb", "wayland").
using PlatformFailures = std::map<QByteArray, PlatformFailure>;

// Works around Qt having no API that says why a window system did not
// start: its English messages are read (needed on Qt 6.4, 6.8 and 6.11 alike;
// not reported upstream). Qt 6.8 words a library that cannot be loaded
// without the parentheses of 6.4, which is passed on as Qt says it.
//
// Only two things are taken from Qt's words: that a plug-in is not
// installed, and why one could not be loaded. Whether a display answers the
// program finds out itself (DisplayAnswer), so a message Qt rewords makes
// the line say less, never something untrue.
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
    void read(QtMsgType type, const char *category, const QString &text);
    // The tries Qt's messages accounted for, by the plug-in's name.
    const PlatformFailures &failures() const { return accounted; }
    // For each of `platforms`, what the messages read so far tell: a
    // window system Qt's messages did not account for did not start, for
    // the warnings no try claimed.
    PlatformFailures failuresOf(const QList<QByteArray> &platforms) const;

private:
    std::string loadError;
    std::string warnings;
    PlatformFailures accounted;
};

} // namespace desktop
