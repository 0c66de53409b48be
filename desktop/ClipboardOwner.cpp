// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/ClipboardOwner.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>

namespace desktop {

namespace {

template <class T> using Owned = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atomOf(xcb_connection_t *connection, const char *name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Waits at most until `deadline` for the owner's SelectionNotify to the
// window `requestor`.
bool notified(xcb_connection_t *connection, xcb_window_t requestor,
    std::chrono::steady_clock::time_point deadline)
{
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool answer = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY
                && reinterpret_cast<xcb_selection_notify_event_t *>(event)->requestor == requestor;
            std::free(event);
            if (answer)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        poll(&socket, 1, int(left.count()));
    }
}

} // namespace

bool clipboardOwnerAnswers(QClipboard::Mode mode, std::chrono::milliseconds patience)
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!x11 || !clipboard)
        return true;
    // The program's own text is Qt's to hand over, and asking the program
    // itself would wait for its own main thread.
    if (mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard())
        return true;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // A connection of its own: on Qt's, the answer would be an event for
    // Qt's event reader.
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closing(
        connection, &xcb_disconnect);
    if (xcb_connection_has_error(connection))
        return true;
    const xcb_atom_t selection = mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY)
                                                               : atomOf(connection, "CLIPBOARD");
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return true;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem && screen > 0; --screen)
        xcb_screen_next(&screens);
    const xcb_window_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, screens.data->root, 0, 0, 1, 1,
        0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(connection, requestor, selection, atomOf(connection, "TARGETS"),
        atomOf(connection, "_WEIGHT_PASTE_PROBE"), XCB_CURRENT_TIME);
    xcb_flush(connection);
    // The window, and the answer put on it, go with the connection.
    return notified(connection, requestor, deadline);
}

bool clipboardOwnerAnswers(QClipboard::Mode mode)
{
    return clipboardOwnerAnswers(mode, std::chrono::milliseconds(1000));
}

} // namespace desktop
