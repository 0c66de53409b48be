// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "XDisplay.h"

#include <QList>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Talks to the X server over one xcb connection, mostly by sending a request and waiting at once
// for its reply. Replies are malloc'd by xcb, so each goes into an Owned pointer that frees it,
// and a failed request shows up as a null one. atom() and cardinals() carry most of the window
// queries, while the two requests that change something are sent as events and followed by sync().
// Methods that use the root window read screen directly, so isConnected() must be true before they
// are called.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> Owned<Reply> owned(Reply *reply)
{
    return {reply, &std::free};
}

} // namespace

XDisplay::XDisplay(const QByteArray &name)
    : connection(xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr))
{
    // xcb_connect returns a connection object even when it fails, so the error has to be asked
    // for. On failure screen stays null, which is what isConnected() reports, and the object still
    // goes to xcb_disconnect.
    if (!xcb_connection_has_error(connection))
        screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

XDisplay::~XDisplay()
{
    sync();
    xcb_disconnect(connection);
}

void XDisplay::sync()
{
    // A request the server has not read when the connection closes is lost:
    // seeing the client gone as it reads, the server drops what was queued.
    // A reply comes only once everything sent before it has been read.
    // (Xlib's XCloseDisplay does this; xcb_disconnect does not.)
    if (isConnected())
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool XDisplay::isConnected() const
{
    // Tells how the constructor fared; a connection lost later does not change it.
    return screen != nullptr;
}

xcb_atom_t XDisplay::atom(const char *name)
{
    // The 0 is only_if_exists: a name the server does not know yet is interned, not answered with
    // XCB_ATOM_NONE.
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QList<quint32> XDisplay::cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    QList<quint32> values;
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    // A missing property comes back with format 0, so it gives the same empty list as a failed
    // request. One of another type comes with no data and ends up empty too.
    if (!reply || reply->format != 32)
        return values;
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: the four values of _NET_FRAME_EXTENTS take 16 bytes, and 16 / 4
    // gives 4. The request asks for 1024 words, so longer lists are cut there.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        values.append(data[i]);
    return values;
}

QList<xcb_window_t> XDisplay::clientsBelow(xcb_window_t window)
{
    // Client windows are those with a _NET_WM_PID, wherever a window
    // manager has put them: mutter 48's frames are windows of a client of
    // their own (mutter-x11-frames, with the window's title), and the
    // window is inside one.
    QList<xcb_window_t> found;
    const auto tree
        = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree)
        return found;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (!cardinals(children[i], atom("_NET_WM_PID"), XCB_ATOM_CARDINAL).isEmpty())
            found.append(children[i]);
        // Goes down into windows that matched as well, so a frame with a pid of its own is listed
        // before the client inside it.
        found.append(clientsBelow(children[i]));
    }
    return found;
}

xcb_window_t XDisplay::clientWindow(qint64 pid, const QString &title)
{
    if (!isConnected())
        return 0;
    for (const xcb_window_t window : clientsBelow(screen->root)) {
        const QList<quint32> windowPid = cardinals(window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        // Leaves out a frame that belongs to another process, even though it carries the same
        // title.
        if (windowPid.isEmpty() || windowPid.first() != pid)
            continue;
        const auto attributes = owned(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr));
        // Viewable means that the window and all its ancestors are mapped; a mapped window inside
        // an unmapped frame is passed over.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        if (utf8Property(window, "_NET_WM_NAME") == title)
            return window;
    }
    return 0;
}

QRect XDisplay::clientGeometry(xcb_window_t window)
{
    const auto geometry
        = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    // The position in the geometry reply is relative to the parent, which may be a frame, so the
    // window's own corner (0, 0) is translated to root coordinates instead.
    const auto origin = owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, screen->root, 0, 0), nullptr));
    if (!geometry || !origin)
        return {};
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

bool XDisplay::hasFrameExtents(xcb_window_t window)
{
    return cardinals(window, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL).size() == 4;
}

QRect XDisplay::outerGeometry(xcb_window_t window)
{
    // A client at (100, 100) of 400x300 with extents 1, 1, 24, 1 gives (99, 76) and 402x325.
    // Without extents the client area is the answer.
    const QRect client = clientGeometry(window);
    const QList<quint32> extents = cardinals(window, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return client;
    // left, right, top, bottom
    return client.adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
}

xcb_window_t XDisplay::activeWindow()
{
    const QList<quint32> active
        = cardinals(screen->root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    // An empty list means that the property is absent or could not be read.
    return active.isEmpty() ? 0 : active.first();
}

bool XDisplay::isMaximized(xcb_window_t window)
{
    const QList<quint32> state = cardinals(window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
    // A window maximized in one direction only does not count.
    return state.contains(atom("_NET_WM_STATE_MAXIMIZED_VERT"))
        && state.contains(atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

void XDisplay::askToClose(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    xcb_send_event(
        connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    sync();
}

void XDisplay::requestMaximized(xcb_window_t window, bool maximized)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("_NET_WM_STATE");
    message.data.data32[0] = maximized ? 1 : 0; // add, remove
    message.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[3] = 2; // from a pager or task bar, as the user asked
    // Goes to the root window, not to the window itself: the window manager receives it there
    // through its substructure redirect selection.
    xcb_send_event(connection, 0, screen->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    sync();
}

QString XDisplay::utf8Property(xcb_window_t window, const char *name)
{
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom(name), utf8, 0, 1024), nullptr));
    // A property of another type is reported with its real type and no bytes, and a missing one
    // with type none; both give an empty string. The limit of 1024 words allows 4096 bytes of
    // text.
    if (!reply || reply->type != utf8)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
        xcb_get_property_value_length(reply.get()));
}

xcb_atom_t XDisplay::propertyType(xcb_window_t window, xcb_atom_t property)
{
    // Any type is accepted and zero words are asked for, so the reply tells the type without
    // carrying the value.
    const auto reply = owned(xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr));
    return reply ? reply->type : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray XDisplay::pixels(xcb_window_t window, const QRect &area)
{
    const auto image = owned(xcb_get_image_reply(connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(area.x()),
            int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()), ~0u),
        nullptr));
    // The server refuses the request when the window is not viewable or the area reaches outside
    // it.
    if (!image)
        return {};
    // The byte array takes its own copy, since the reply is freed on return.
    return QByteArray(reinterpret_cast<const char *>(xcb_get_image_data(image.get())),
        xcb_get_image_data_length(image.get()));
}

QImage XDisplay::screenshot()
{
    const auto image = owned(xcb_get_image_reply(connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
            screen->width_in_pixels, screen->height_in_pixels, ~0u),
        nullptr));
    // Format_RGB32 below reads four bytes a pixel with eight bits a colour, which suits a depth of
    // 24; other depths give a null image.
    if (!image || image->depth != 24)
        return {};
    const QImage view(xcb_get_image_data(image.get()), screen->width_in_pixels,
        screen->height_in_pixels, QImage::Format_RGB32);
    // The view only borrows the reply's memory, so it is copied before that is freed.
    return view.copy();
}
