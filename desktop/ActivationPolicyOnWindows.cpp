// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/ActivationPolicy.h"

#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace desktop {

// Windows itself activates the window a program shows, and hands the
// activation back to a box's owner when the box goes, provided the owner is
// enabled by then. While a box is open its owner is disabled, as Windows'
// own message boxes do it: a click on the owner then leaves the keyboard
// with the box.

void ActivateShownWindow(QWidget &window)
{
    window.activateWindow();
}

void ReactivateAfterBox(QWidget *) { }

BoxKeepsKeyboard::BoxKeepsKeyboard(QWidget &box)
    : box(box)
{ }

BoxKeepsKeyboard::~BoxKeepsKeyboard()
{
    Release();
}

void BoxKeepsKeyboard::Hold(QWidget *owner)
{
    if (held || !owner)
        return;
    ownerWindow = owner->window()->windowHandle();
    if (!ownerWindow)
        return;
    held = true;
    EnableWindow(reinterpret_cast<HWND>(ownerWindow->winId()), FALSE);
}

void BoxKeepsKeyboard::Release()
{
    if (!held)
        return;
    held = false;
    if (ownerWindow)
        EnableWindow(reinterpret_cast<HWND>(ownerWindow->winId()), TRUE);
}

} // namespace desktop
