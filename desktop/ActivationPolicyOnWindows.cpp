// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/ActivationPolicy.h"

#include <QWidget>

namespace desktop {

// Windows itself activates the window a program shows, and hands the
// activation back to a box's owner when the box goes. While a box is open,
// Qt disables the windows it blocks, as Windows' own message boxes do, so a
// click on the owner leaves the keyboard with the box: there is nothing to
// hold.

void activateShownWindow(QWidget &window)
{
    window.activateWindow();
}

void reactivateAfterBox(QWidget *) { }

BoxKeepsKeyboard::BoxKeepsKeyboard(QWidget &box)
    : box(box)
{ }

BoxKeepsKeyboard::~BoxKeepsKeyboard() = default;

void BoxKeepsKeyboard::hold(QWidget *) { }

void BoxKeepsKeyboard::release() { }

} // namespace desktop
