// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace controls {

// Qt's line edit draws every control character but the tab as a blank and
// the tab as a stretch of nothing, so a pasted line break, carriage return,
// tab or NUL is part of the text but cannot be seen. A field holds each of
// them (U+0000 to U+001F) as the Unicode symbol that pictures it (U+2400 to
// U+241F, one character for one, so positions in the text do not move) and
// gives the control characters back whenever its text leaves it.
QString WithControlCharactersShown(QString text);

// The text a field holds with its pictured control characters as they were
// entered. A symbol that was pasted as such reads as the control character
// it pictures; the field cannot tell them apart.
QString WithControlCharactersRestored(QString text);

} // namespace controls
