// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <map>
#include <string>

namespace desktop {

// What a display says to a connection from this process, asked by the
// program itself rather than read from Qt's messages.
struct DisplayAnswer
{
    enum class Kind {
        Accepted,
        NoAnswer, // no server there, or it went before it said anything
        Refused, // the server said no, for `reason`
    };
    Kind kind = Kind::NoAnswer;
    std::string reason; // the server's own words, for Refused

    // Asks the X display named as DISPLAY names it (":0", "host:1"), with
    // the authority XAUTHORITY gives. libxcb hands the reason for a refusal
    // on only by writing it to standard error, so that is where it is read
    // from, held back for the moment of the question.
    static DisplayAnswer ofX(const QByteArray &display);
    // Whether a Wayland compositor listens on `socket`, a path. A
    // compositor does not refuse a connection; it closes one it cannot
    // serve, which says nothing more.
    static DisplayAnswer ofWayland(const QByteArray &socket);
};

// By the window system's name, as Qt names its plug-ins ("xcb", "wayland").
using DisplayAnswers = std::map<QByteArray, DisplayAnswer>;

} // namespace desktop
