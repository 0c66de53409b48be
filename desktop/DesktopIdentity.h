// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace desktop {

// Tells the desktop who the program is: `title` as the application's name
// (the class half of the X11 window class, which desktops match against the
// desktop entry's StartupWMClass; it is not added to window captions), the
// project's version, and the desktop entry's id, which on Wayland is the app
// id, the one way a shell can tie a window to its entry and icon.
void identifyToDesktop(const QString &title);

} // namespace desktop
