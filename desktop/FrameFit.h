// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/X11Frame.h"

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;
class QWindow;

namespace desktop {

// The client size that gives a window the outer size `outer` inside a frame
// of `frame` margins. None while the frame is not one a window can have: a
// window manager that is still building its frame can report one smaller
// than the window inside it (negative margins).
std::optional<QSize> clientSizeInFrame(QSize outer, QMargins frame);

// What of the frame a window manager reports (Qt's frame margins) comes
// off the client area: all of it, unless it fills a translucent frame
// window to its edges. Such a frame holds a shadow as well, drawn
// transparent around the visible frame (Weston reports both as its frame),
// and how much of it is shadow nothing says; nothing comes off then, as
// under a window manager that reports no frame. Window managers whose
// translucent frame window reaches beyond what they report (an invisible
// border to grab for resizing: metacity, mutter) report the visible frame.
QMargins frameToTakeOff(QMargins reported, const std::optional<X11Frame> &frame);

// The frame that a window's outer size is measured with. Qt's frame margins
// are what can be seen of the frame (less what frameToTakeOff leaves on the
// client); the outer rectangle Windows reports
// (GetWindowRect) holds the resize borders too, which it draws invisible,
// and that is the rectangle a window's design gives.
QMargins outerFrameMargins(QWindow &window);

// Keeps a window at a designed place and outer size, its frame included. A
// window manager frames the window after it is shown, and some (KWin) only
// after activating it; the frame can change later too, with the decoration.
// What the frame takes comes off the client area, for as long as the window
// still has the size given to it: once the user has resized it, it keeps
// their size.
class FrameFit
{
public:
    // Before the native window exists: placed then, the position is the
    // frame's (Qt asks the window manager for north-west gravity, and the
    // frame is built with its corner there). Until the frame is known the
    // client has the whole outer size.
    void place(QWidget &window, const QRect &outer);

    // After each move, resize, change of state and activation of `window`.
    void follow(QWidget &window);

private:
    QRect designed;
    // The frame the client size was last fitted to, and that size.
    QMargins fittedFrame;
    QSize fittedClientSize;
};

} // namespace desktop
