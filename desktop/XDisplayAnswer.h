// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <string>

namespace desktop {

// What an X display says to a connection from this process.
struct XDisplayAnswer
{
    enum class Kind {
        Accepted,
        NoAnswer, // no server there, or it went before it said anything
        Refused, // the server said no, for `reason`
    };
    Kind kind = Kind::NoAnswer;
    std::string reason; // the server's own words, for Refused

    // Asks the display named as DISPLAY names it (":0", "host:1"), with the
    // authority XAUTHORITY gives. libxcb hands the reason for a refusal on
    // only by writing it to standard error, so that is where it is read
    // from, held back for the moment of the question.
    static XDisplayAnswer Of(const QByteArray &display);
};

} // namespace desktop
