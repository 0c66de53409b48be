// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

class QWindow;

namespace desktop {

// Whether somebody else hands the keyboard from window to window: on X11 a
// window manager that names itself on the root window, as window managers
// do (_NET_SUPPORTING_WM_CHECK, pointing at a window that points back); on
// Wayland and elsewhere the compositor, always.
bool windowManagerRuns();

// Whether the keyboard has fallen to no window at all: on X11, the input
// focus reverted to PointerRoot or None, as when the window manager that had
// set it went away; never elsewhere.
bool keyboardIsNowhere();

// Gives `window` the keyboard directly, as a program without a window
// manager does: a window manager killed leaves its marks on the root window,
// and Qt would still ask it for the activation. Elsewhere than on X11 it
// asks for the activation.
void giveKeyboardTo(QWindow &window);

} // namespace desktop
