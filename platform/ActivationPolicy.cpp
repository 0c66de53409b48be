/*
 * Activates windows, and keeps an owner window from accepting focus between Hold and Release. The
 * destructor also releases, so leaving the scope early does not leave the owner refusing focus.
 */
#include "platform/ActivationPolicy.h"

#include "platform/WindowManager.h"

#include <QWidget>
#include <QWindow>

namespace platform {

void ActivateShownWindow(QWidget &window)
{
    window.activateWindow();
}

void ReactivateAfterBox(QWidget *previouslyActive)
{
    if (previouslyActive && !WindowManagerRuns())
        previouslyActive->activateWindow();
}

BoxKeepsKeyboard::~BoxKeepsKeyboard()
{
    Release();
}

void BoxKeepsKeyboard::Hold(QWidget *owner)
{
    if (held || !owner)
        return;
    ownerWindow = owner->window()->windowHandle();
    // A widget without a native window has no handle yet; held stays false, so a later Hold can
    // still succeed.
    if (!ownerWindow)
        return;
    held = true;
    ownerWindow->setFlag(Qt::WindowDoesNotAcceptFocus, true);
}

void BoxKeepsKeyboard::Release()
{
    if (!held)
        return;
    held = false;
    if (ownerWindow)
        ownerWindow->setFlag(Qt::WindowDoesNotAcceptFocus, false);
}

} // namespace platform
