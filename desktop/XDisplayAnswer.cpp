// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/XDisplayAnswer.h"

#include "desktop/StandardErrorCapture.h"

#include <xcb/xcb.h>

namespace desktop {

// Opens a connection and closes it at once, judging by its error state and by whatever was written
// to standard error meanwhile.
XDisplayAnswer XDisplayAnswer::Of(const QByteArray &display)
{
    StandardErrorCapture written;
    written.Begin();
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    // xcb_connect returns an object even on failure, and that has to be released too.
    xcb_disconnect(connection);
    const QByteArray reason = written.End().trimmed();
    if (!failed)
        return {Kind::Accepted, {}};
    if (reason.isEmpty())
        return {Kind::NoAnswer, {}};
    return {Kind::Refused, reason.toStdString()};
}

} // namespace desktop
