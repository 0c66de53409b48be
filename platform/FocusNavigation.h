#pragma once

class QKeyEvent;
class QWidget;

namespace platform {

// Moves the focus from `current` to the next (or previous) control of its
// window in tab order, wrapping around. With tabStopsOnly false, controls
// that Tab skips (a panel) are visited too; labels never take the focus.
// Returns false when there is nowhere to go.
bool SelectNextControl(QWidget *current, bool forward, bool tabStopsOnly);

// The arrow keys on a control that has no caret of its own (a button, a
// panel) walk the tab order, tab stops ignored; with Alt held they do
// nothing. Returns true when the key was an arrow and has been handled.
bool HandleArrowNavigation(QWidget *current, const QKeyEvent *event);

} // namespace platform
