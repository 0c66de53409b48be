// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

namespace desktop {

// The program's text is UTF-8 throughout, and Qt hands the C library and
// Xlib UTF-8 whatever the locale says. Where the environment's locale has
// another character set (LANG=C, LC_ALL=POSIX, a locale that is not
// installed), the environment is changed so that the character handling is
// C.UTF-8: what Xlib stores for the desktop, such as the old WM_NAME title
// property, is then the text and not its bytes taken for Latin-1.
// Messages, dates and numbers keep the user's locale.
//
// Qt takes the locale from the environment when the application object is
// made, and from 6.8 on warns there about a character set that is not UTF-8:
// this is called before, so that Qt finds nothing to correct.
void useUtf8Characters();

} // namespace desktop
