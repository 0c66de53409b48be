// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/ActivationPolicy.h"

#include "desktop/WindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace desktop {

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

void ActivateShownWindow(QWidget &window)
{
    window.activateWindow();
}

void ReactivateAfterBox(QWidget *previouslyActive)
{
    if (previouslyActive && !WindowManagerRuns())
        previouslyActive->activateWindow();
}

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
    if (onWayland()) {
        // Asked once the owner is the active window, so the request carries
        // its surface and the serial of the click that activated it: what a
        // compositor wants to see before it moves the activation on. Queued,
        // to come after the activation Qt 6.4 asks for the owner itself
        // whenever its focus object changes, as it does now.
        relay = QObject::connect(
            qGuiApp, &QGuiApplication::focusWindowChanged, &box,
            [this] {
                if (held && ownerWindow && QGuiApplication::focusWindow() == ownerWindow)
                    box.activateWindow();
            },
            Qt::QueuedConnection);
    } else {
        ownerWindow->setFlag(Qt::WindowDoesNotAcceptFocus, true);
        // A window manager that goes while the box is open (killed, or
        // replaced by another) leaves the input focus to the pointer or to
        // nobody, and no window takes the keys until a click: the box takes
        // the keyboard back itself.
        relay = QObject::connect(
            qGuiApp, &QGuiApplication::focusWindowChanged, &box,
            [this] {
                if (held && !QGuiApplication::focusWindow() && box.isVisible() && box.windowHandle()
                    && KeyboardIsNowhere() && !WindowManagerRuns())
                    GiveKeyboardTo(*box.windowHandle());
            },
            Qt::QueuedConnection);
    }
}

void BoxKeepsKeyboard::Release()
{
    if (!held)
        return;
    held = false;
    QObject::disconnect(relay);
    if (ownerWindow && !onWayland())
        ownerWindow->setFlag(Qt::WindowDoesNotAcceptFocus, false);
}

} // namespace desktop
