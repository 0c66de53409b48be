// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/FocusNavigation.h"

#include "controls/TLabel.h"

#include <QKeyEvent>
#include <QWidget>

namespace controls {

namespace {

// Any control but a label can take the focus this way, tab stop or not.
bool canTakeFocus(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && !qobject_cast<const TLabel *>(widget);
}

// Moves the focus from `current` to the next (or previous) control of its
// window in tab order, wrapping around.
void selectNextControl(QWidget *current, bool forward)
{
    QWidget *window = current->window();
    QWidget *candidate = current;
    // The focus chain is the window's tab order, a ring through all of its
    // widgets; one lap is enough to find the next control or none.
    for (;;) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == current)
            return;
        if (candidate != window && candidate->window() == window && canTakeFocus(candidate)) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace

bool HandleArrowNavigation(QWidget *current, const QKeyEvent *event)
{
    bool forward = true;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        forward = false;
        break;
    default:
        return false;
    }
    // With Alt held an arrow is meant for something else, so it does nothing.
    if (!(event->modifiers() & Qt::AltModifier))
        selectNextControl(current, forward);
    return true;
}

} // namespace controls
