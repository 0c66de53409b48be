// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>
#include <QMetaObject>
#include <QPointer>

#include <memory>

class QWidget;
class QWindow;

namespace desktop {

// Who activates the program's windows, and so where the keyboard goes. The
// rule, for an X11 display with a window manager, one without, and a
// Wayland compositor (on Windows, ActivationPolicyOnWindows.cpp says):
//
// - A main window being shown: the program asks for its activation, always.
//   An X11 window manager activates a new window itself and takes the
//   request as the same wish; without one nobody else would, and the keys
//   would go nowhere. On Wayland the request hands on the launcher's
//   activation token (XDG_ACTIVATION_TOKEN), the compositor's one reason to
//   give a new window the keyboard.
// - While an error box is open, a click on its owner (which the box
//   disables) must leave the keyboard with the box.
//   On X11 the owner does not take the focus for as long as the box is up
//   (WindowDoesNotAcceptFocus): a window manager that activates the window
//   clicked (KWin does, modal box or not) leaves the box active then, and
//   without a window manager a click activates nothing. One that gives the
//   owner the X input focus all the same (sway's XWayland, whose focus
//   follows the mouse) sees the program hand it straight on to the box, as
//   a client with the focus may: sway lets the focus move between windows
//   of one program.
//   On Wayland the compositor activates what is clicked, and no window can
//   refuse it; with Qt 6.4, as the owner is activated, the program hands the
//   activation straight on to the box (xdg_activation_v1, with the click's
//   serial), and a compositor without that protocol (Weston 10) leaves the
//   keyboard with the owner. With Qt 6.8 the compositors leave it with the
//   box themselves.
//   On X11, a window manager that goes while the box is open (killed, or
//   ended to be replaced) leaves the input focus to the pointer or to
//   nobody; the box then takes the keyboard back itself.
// - An error box closing: a window manager or compositor gives the
//   activation back to the window the box came from, and Qt the focus to
//   its control. Only on X11 without a window manager does the program do
//   it: asking while a window manager is handing it over can leave the
//   keyboard with no window (Weston's X11 window manager takes its time).

// Asks for the activation of a window the program has just shown.
void activateShownWindow(QWidget &window);

// After a box: gives the activation back to the window that had it, where
// nobody else does.
void reactivateAfterBox(QWidget *previouslyActive);

// Keeps the keyboard with a box while it is open, as the rule above says.
class BoxKeepsKeyboard
{
public:
    explicit BoxKeepsKeyboard(QWidget &box);
    ~BoxKeepsKeyboard();
    BoxKeepsKeyboard(const BoxKeepsKeyboard &) = delete;
    BoxKeepsKeyboard &operator=(const BoxKeepsKeyboard &) = delete;

    // Once the box is shown: from now on its owner leaves it the keyboard.
    void hold(QWidget *owner);
    // Before the box is hidden: the owner may take the keyboard again, so
    // that the window manager can hand it back as the box disappears.
    void release();

private:
    QWidget &box;
    QPointer<QWindow> ownerWindow;
    QMetaObject::Connection relay;
    std::unique_ptr<QAbstractNativeEventFilter> focusRelay;
    bool held = false;
};

} // namespace desktop
