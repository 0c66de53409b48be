#include "platform/FocusNavigation.h"

#include "platform/TLabel.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

bool canTakeFocus(const QWidget *widget, bool tabStopsOnly)
{
    if (!widget->isVisible() || !widget->isEnabled() || qobject_cast<const TLabel *>(widget))
        return false;
    return !tabStopsOnly || (widget->focusPolicy() & Qt::TabFocus);
}

} // namespace

bool SelectNextControl(QWidget *current, bool forward, bool tabStopsOnly)
{
    QWidget *window = current->window();
    QWidget *candidate = current;
    // The focus chain is the window's tab order, a ring through all of its
    // widgets; one lap is enough to find the next control or none.
    for (;;) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == current)
            return false;
        if (candidate != window && candidate->window() == window
            && canTakeFocus(candidate, tabStopsOnly)) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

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
        SelectNextControl(current, forward, false);
    return true;
}

} // namespace platform
