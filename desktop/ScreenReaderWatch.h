// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

namespace desktop {

// Works around Qt 6.4's accessibility bridge, which reads the session's
// accessibility status only at start-up. Qt 6.8 registers on the
// accessibility bus whenever the X server names it, and a late Orca 48
// reads the program there without this; it is kept for Wayland without
// X11, where that has not been tried. Not reported upstream. Where Qt's
// bridge is on already it does nothing.
//
// Makes a screen reader started after the program able to read it. Qt 6.4
// asks the session's accessibility status (org.a11y.Status on the session
// bus: IsEnabled, ScreenReaderEnabled) once, as it starts, and never again,
// so its bridge to the accessibility bus stays off when the screen reader
// comes later. This watches the status from now on and, once it is on,
// switches the bridge on as Qt does at start-up when a screen reader is
// already there. Nothing is done when the bridge is on already, when there
// is no session bus, or on a window system without Qt's AT-SPI bridge.
//
// Qt has no public way to do this: it calls the bridge's own slot. That
// needs the bridge's connection to the accessibility bus, which Qt opens at
// start-up only when the status is on already or the X server names the bus
// (the bus launcher puts its address on the root window). On Wayland without
// X11, then, a screen reader that comes later is heard only once the program
// is started again.
void watchScreenReaderStatus();

} // namespace desktop
