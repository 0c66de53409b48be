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
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Works around a Wayland compositor activating the box's owner when
        // it is clicked, and Qt 6.4 asking for the owner's activation again
        // when its focus object changes: the program relays the activation
        // to the box. Needed on Qt 6.4 (Debian 12's KWin 5 and mutter 43).
        // With Qt 6.8, KWin 6, mutter 48, sway 1.10 and Weston 14 leave the
        // keyboard with the box by themselves. Not reported upstream.
        //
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
#endif
    } else {
        ownerWindow->setFlag(Qt::WindowDoesNotAcceptFocus, true);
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
