// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

namespace desktop {

// The program's text is UTF-8 throughout, and Qt hands the C library and
// Xlib UTF-8 whatever the locale says. Where the locale's character set is
// something else (LANG=C, an unknown locale), the character handling is set
// to C.UTF-8 so that what Xlib stores for the desktop, such as the old
// WM_NAME title property, is the text and not its bytes taken for Latin-1.
// Messages, dates and numbers keep the user's locale.
void UseUtf8Characters();

} // namespace desktop
