// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace desktop {

// Qt's ibus input method plug-in, the one QT_IM_MODULE=ibus asks for,
// connects to ibus's own bus while Qt's application object starts, on the
// main thread, and waits for it with no limit: an ibus daemon that has
// stopped (it still owns its bus, and the kernel still takes connections to
// it) would keep the window from ever showing. So before Qt starts, the
// program asks that bus once, with a time limit.

// The file in which the ibus daemon for this display names its bus, where
// Qt's plug-in looks for it: IBUS_ADDRESS_FILE, or the user's configuration
// folder's ibus/bus/<machine id>-<host>-<display number>, the display being
// WAYLAND_DISPLAY when set and DISPLAY otherwise.
std::string ibusAddressFile();

// The bus the file at `path` names, when the daemon it names still exists,
// as Qt's plug-in reads it; empty otherwise (the plug-in then does not
// connect at all).
std::string ibusBusAddress(const std::string &path);

// To be called before Qt starts. When the environment asks for ibus and its
// bus does not answer within a second, QT_IM_MODULE is removed, for the rest
// of the run, so that Qt uses its own keyboard handling for the window
// system, as it does when no input method is asked for. Returns the silent
// bus's address for the one line that says so; empty when nothing was
// changed.
std::string avoidSilentInputMethod();

} // namespace desktop
