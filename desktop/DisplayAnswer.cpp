// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/DisplayAnswer.h"

#include "desktop/StandardErrorCapture.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace desktop {

// Opens a real connection to an X server or a Wayland socket, closes it again at once and sorts
// the outcome into a kind.
DisplayAnswer DisplayAnswer::ofX(const QByteArray &display)
{
    StandardErrorCapture written;
    written.begin();
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    // xcb_connect returns an object even when it fails, so the error is asked for separately, and
    // before the disconnect frees it.
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    const QByteArray reason = written.end().trimmed();
    if (!failed)
        return {Kind::Accepted, {}};
    if (reason.isEmpty())
        return {Kind::NoAnswer, {}};
    return {Kind::Refused, reason.toStdString()};
}

DisplayAnswer DisplayAnswer::ofWayland(const QByteArray &socket)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path is turned away too, which leaves room for the closing null the
    // zeroed structure supplies: of 108 bytes, 107 can be path.
    if (socket.isEmpty() || size_t(socket.size()) >= sizeof address.sun_path)
        return {Kind::NoAnswer, {}};
    std::memcpy(address.sun_path, socket.constData(), size_t(socket.size()));
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return {Kind::NoAnswer, {}};
    const bool accepted
        = ::connect(connection, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(connection);
    return {accepted ? Kind::Accepted : Kind::NoAnswer, {}};
}

} // namespace desktop
