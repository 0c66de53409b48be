// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>

#include <optional>

class QWindow;

namespace desktop {

// The window a reparenting X11 window manager has put a window into, as
// the X server has it.
struct X11Frame
{
    // How far the frame window reaches beyond the window on each side, in
    // the window's own (device-independent) pixels.
    QMargins around;
    // Whether the frame window has an alpha channel (depth 32), so that
    // some of what it covers can be drawn transparent.
    bool translucent = false;
};

// The frame around `window`; none off X11, and while the window is not in
// a window manager's frame.
std::optional<X11Frame> x11FrameOf(QWindow &window);

} // namespace desktop
