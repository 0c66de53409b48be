// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

namespace desktop {

// The show command whoever started the program gave it, as Windows numbers
// them (1 normal, 3 maximized, 7 minimized without activation, ...). Windows
// hands it on (a shortcut's "Run: Maximized", start /max); where none was
// given, and on desktops that have no such thing, 1.
int starterShowCommand();

} // namespace desktop
