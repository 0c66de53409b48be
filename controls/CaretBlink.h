// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

namespace controls {

// The caret in the program's fields blinks while the user works in them and
// stays on, steadily, once no field has had a key, a click or the focus for
// five seconds (as GTK's fields do after ten, and as accessibility
// guidelines ask of anything that blinks longer than five). Each blink
// repaints the field, and Qt's line edit measures its whole text on every
// paint: with a long text in a field, blinking alone would keep a core busy.
// The blink stops and starts again through Qt's cursor flash time, for all
// fields at once; a flash time of 0 from the desktop (no blinking) is kept.

// Called by a field for each key, click and focus it receives.
void CaretBlinkOnInput();

// How long the caret blinks after the last input.
constexpr int CaretBlinkMilliseconds = 5000;

// The time in force, CaretBlinkMilliseconds unless set otherwise. Tests set
// a short one, from the next input on, so as not to wait for the stop.
int CaretBlinkTime();
void SetCaretBlinkTime(int milliseconds);

} // namespace controls
