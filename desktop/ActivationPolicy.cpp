// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/ActivationPolicy.h"

#include "desktop/WindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace desktop {

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// On X11: hands the input focus on to the box whenever a window manager
// gives it to the owner, or offers it (WM_TAKE_FOCUS, which Qt leaves
// unanswered for a window that does not accept the focus).
class X11FocusRelay : public QAbstractNativeEventFilter
{
public:
    X11FocusRelay(xcb_connection_t *connection, xcb_window_t owner, xcb_window_t box)
        : connection(connection)
        , owner(owner)
        , box(box)
        , protocols(atomNamed(connection, "WM_PROTOCOLS"))
        , takeFocus(atomNamed(connection, "WM_TAKE_FOCUS"))
    { }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7f) {
        case XCB_FOCUS_IN: {
            const auto *focusIn = static_cast<const xcb_focus_in_event_t *>(message);
            // Not the pointer's passing focus, nor a grab's.
            if (focusIn->event == owner && focusIn->detail != XCB_NOTIFY_DETAIL_POINTER
                && focusIn->mode != XCB_NOTIFY_MODE_GRAB && focusIn->mode != XCB_NOTIFY_MODE_UNGRAB)
                focusTheBox(XCB_CURRENT_TIME);
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto *client = static_cast<const xcb_client_message_event_t *>(message);
            if (client->window == owner && client->type == protocols && client->format == 32
                && client->data.data32[0] == takeFocus)
                focusTheBox(client->data.data32[1]);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    void focusTheBox(xcb_timestamp_t time)
    {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, box, time);
        xcb_flush(connection);
    }

    xcb_connection_t *connection;
    xcb_window_t owner;
    xcb_window_t box;
    xcb_atom_t protocols;
    xcb_atom_t takeFocus;
};

} // namespace

void activateShownWindow(QWidget &window)
{
    window.activateWindow();
}

void reactivateAfterBox(QWidget *previouslyActive)
{
    if (previouslyActive && !windowManagerRuns())
        previouslyActive->activateWindow();
}

BoxKeepsKeyboard::BoxKeepsKeyboard(QWidget &box)
    : box(box)
{ }

BoxKeepsKeyboard::~BoxKeepsKeyboard()
{
    release();
}

void BoxKeepsKeyboard::hold(QWidget *owner)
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
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 && box.windowHandle()) {
            focusRelay = std::make_unique<X11FocusRelay>(x11->connection(),
                xcb_window_t(ownerWindow->winId()), xcb_window_t(box.windowHandle()->winId()));
            qGuiApp->installNativeEventFilter(focusRelay.get());
        }
        // A window manager that goes while the box is open (killed, or
        // replaced by another) leaves the input focus to the pointer or to
        // nobody, and no window takes the keys until a click: the box takes
        // the keyboard back itself.
        relay = QObject::connect(
            qGuiApp, &QGuiApplication::focusWindowChanged, &box,
            [this] {
                if (held && !QGuiApplication::focusWindow() && box.isVisible() && box.windowHandle()
                    && keyboardIsNowhere() && !windowManagerRuns())
                    giveKeyboardTo(*box.windowHandle());
            },
            Qt::QueuedConnection);
    }
}

void BoxKeepsKeyboard::release()
{
    if (!held)
        return;
    held = false;
    QObject::disconnect(relay);
    if (focusRelay) {
        qGuiApp->removeNativeEventFilter(focusRelay.get());
        focusRelay.reset();
    }
    if (ownerWindow && !onWayland())
        ownerWindow->setFlag(Qt::WindowDoesNotAcceptFocus, false);
}

} // namespace desktop
