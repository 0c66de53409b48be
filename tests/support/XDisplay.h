// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// An X display seen from outside, as a window manager, a task bar or a
// screenshot tool sees it.

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <xcb/xcb.h>

class XDisplay
{
public:
    // The display named, or DISPLAY's when the name is empty.
    explicit XDisplay(const QByteArray &name);
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    bool isConnected() const;

    // The first mapped top-level client window of process `pid` whose
    // _NET_WM_NAME is `title`; 0 when there is none.
    xcb_window_t clientWindow(qint64 pid, const QString &title);
    // The window as the user sees it: its client area, and around it the
    // frame the window manager says it drew (_NET_FRAME_EXTENTS).
    QRect outerGeometry(xcb_window_t window);
    // The client area alone, in the device pixels of the X server.
    QRect clientGeometry(xcb_window_t window);
    bool hasFrameExtents(xcb_window_t window);
    // The window manager's active window (_NET_ACTIVE_WINDOW).
    xcb_window_t activeWindow();
    // Maximized both ways in _NET_WM_STATE.
    bool isMaximized(xcb_window_t window);
    // What the close box of a window manager sends: WM_DELETE_WINDOW. Like
    // every request here, it has reached the server when the call returns.
    void askToClose(xcb_window_t window);
    // What the maximize button of the frame asks the window manager for.
    void requestMaximized(xcb_window_t window, bool maximized);
    // A text property as UTF-8 (such as _NET_WM_NAME); empty when the window
    // has none of that type.
    QString utf8Property(xcb_window_t window, const char *name);
    // The type the window's property has (STRING, UTF8_STRING, ...), or
    // XCB_ATOM_NONE when it has none.
    xcb_atom_t propertyType(xcb_window_t window, xcb_atom_t property);
    // The pixels of `area` of `window` as the screen shows them, one 32-bit
    // word each; empty when the window is not viewable.
    QByteArray pixels(xcb_window_t window, const QRect &area);
    // The screen's pixels.
    QImage screenshot();

private:
    // Returns once the server has read every request sent so far.
    void sync();
    xcb_atom_t atom(const char *name);
    QList<quint32> cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
    QList<xcb_window_t> clientsBelow(xcb_window_t window);

    xcb_connection_t *connection = nullptr;
    xcb_screen_t *screen = nullptr;
};
