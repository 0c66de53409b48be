// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <string>

namespace desktop {

// Qt's accessibility bridge connects to the session bus on the main thread
// the first time anything asks whether accessibility is on (the first
// control given a text, while the form is built), and waits for the bus with
// no limit. A bus that takes connections and never answers (its daemon
// stopped, a socket nobody serves) would keep the window from ever showing.
// So before Qt starts, the program asks the bus once, with a time limit.

// What the session bus did when a connection was opened to it.
enum class SessionBusAnswer {
    Answered, // it took the process as a client
    Unreachable, // no bus there, or it refused at once: Qt finds that out by itself
    Silent, // it took the connection and said nothing in time
};

// The session bus as libdbus finds it: DBUS_SESSION_BUS_ADDRESS, or else the
// user's bus socket in XDG_RUNTIME_DIR; empty when there is neither.
std::string sessionBusAddress();

// Opens a connection to the bus at `address` and waits at most `patience`
// for the bus to authenticate this process; the connection is closed again
// before any message is sent, so the bus sees no client come or go.
SessionBusAnswer askSessionBus(const std::string &address, std::chrono::milliseconds patience);

// To be called before Qt starts. When the session bus does not answer within
// a few seconds, DBUS_SESSION_BUS_ADDRESS is set, for the rest of the run, to
// an address that names no bus ("disabled:"), so that Qt's accessibility
// bridge, and anything else in the process, fails at once instead of
// waiting: the program runs without accessibility. Returns the silent bus's
// address for the one line that says so; empty when the bus answered or is
// not there at all, in which case the environment is left as it was.
std::string avoidSilentSessionBus();

} // namespace desktop
