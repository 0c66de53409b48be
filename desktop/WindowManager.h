// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

namespace desktop {

// Whether somebody else hands the keyboard from window to window: on X11 a
// window manager that names itself on the root window, as window managers
// do (_NET_SUPPORTING_WM_CHECK, pointing at a window that points back); on
// Wayland and elsewhere the compositor, always.
bool WindowManagerRuns();

} // namespace desktop
