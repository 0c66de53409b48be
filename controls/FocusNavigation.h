// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

class QKeyEvent;
class QWidget;

namespace controls {

// The arrow keys on a control that has no caret of its own (a button, a
// panel) walk the tab order, tab stops ignored; with Alt held they do
// nothing. Returns true when the key was an arrow and has been handled.
bool HandleArrowNavigation(QWidget *current, const QKeyEvent *event);

} // namespace controls
