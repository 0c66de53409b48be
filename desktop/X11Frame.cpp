// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/X11Frame.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace desktop {

namespace {

// Finds the window manager's frame by climbing the X window tree from the client window, then
// compares the two geometries to get the margins. Each step waits for a reply from the server, and
// a window may vanish between steps, so a null reply ends the search with no frame. The replies
// are malloc'd by xcb and freed by this pointer.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> Owned<Reply> owned(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

} // namespace

std::optional<X11Frame> x11FrameOf(QWindow &window)
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Without a platform window, winId() below would create one as a side effect.
    if (!x11 || !window.handle())
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const auto client = xcb_window_t(window.winId());
    // The frame is the window's ancestor that is a child of the root.
    xcb_window_t frame = client;
    for (;;) {
        const auto tree
            = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr));
        if (!tree)
            return std::nullopt;
        // A window directly inside the root ends the climb; only the root itself has no parent.
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        frame = tree->parent;
    }
    // The climb never left the window, so nothing has reparented it.
    if (frame == client)
        return std::nullopt;
    const auto clientGeometry
        = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, client), nullptr));
    const auto frameGeometry
        = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
    // Where the client's top left corner lies within the frame, which is the left and top margin.
    const auto offset = owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, client, frame, 0, 0), nullptr));
    if (!clientGeometry || !frameGeometry || !offset)
        return std::nullopt;
    const int left = offset->dst_x;
    const int top = offset->dst_y;
    // A frame of 820 by 640 around a client of 800 by 600 at (10, 30) leaves 10 on the right and
    // 10 below. At a pixel ratio of 2 the margins become 5, 15, 5 and 5.
    const int right = frameGeometry->width - clientGeometry->width - left;
    const int bottom = frameGeometry->height - clientGeometry->height - top;
    const qreal ratio = window.devicePixelRatio();
    return X11Frame{QMargins(qRound(left / ratio), qRound(top / ratio), qRound(right / ratio),
                        qRound(bottom / ratio)),
        frameGeometry->depth == 32};
}

} // namespace desktop
