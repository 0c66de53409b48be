// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/WindowManager.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace desktop {

namespace {

// Asks the X server, over Qt's own connection, who looks after the keyboard focus, and sets that
// focus directly when asked to. Each public function first looks for Qt's X11 interface; without
// it, or without an application object, it gives a fixed answer or leaves the matter to Qt. The
// two queries wait for the server's reply, which xcb allocates with malloc and the caller must
// free, hence the owning pointer.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Reads one window id from the property `check` of `window`, or XCB_WINDOW_NONE. The window may be
// long gone; the request then fails and the reply is null.
xcb_window_t checkWindowOf(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t check)
{
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    // An absent property has format 0 and one of another type comes without a value, so both fail
    // here before the value is read as a window id.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

} // namespace

bool windowManagerRuns()
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return true;
    xcb_connection_t *connection = x11->connection();
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // The 1 asks for the atom only if it exists already. If nobody has ever named it on this
    // server, no window can carry the property.
    const Owned<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t check = checkWindowOf(connection, root, atom->atom);
    // A window manager that has gone leaves its mark on the root window; only
    // its own window, pointing at itself, shows that it is still there.
    return check != XCB_WINDOW_NONE && checkWindowOf(connection, check, atom->atom) == check;
}

bool keyboardIsNowhere()
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    const Owned<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    // A lost reply counts as "not nowhere", so that the focus is not taken on a guess.
    return focus && (focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT);
}

void giveKeyboardTo(QWindow &window)
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) {
        window.requestActivate();
        return;
    }
    xcb_connection_t *connection = x11->connection();
    // The window has to be viewable by now, or the server rejects the request. Should it be hidden
    // later, the focus passes to its parent.
    xcb_set_input_focus(
        connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window.winId()), XCB_CURRENT_TIME);
    // Nothing here waits for a reply, so the request could otherwise sit in xcb's buffer.
    xcb_flush(connection);
}

} // namespace desktop
