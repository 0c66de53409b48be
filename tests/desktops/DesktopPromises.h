// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// What each desktop the program is tried on promises, one row per desktop
// test and Debian release: the checks of tst_desktop read their row, and the README's table of
// desktops is made from the same rows (tst_desktoptable holds the two
// together). Where a desktop keeps a promise only in part, the row says how
// far, and its note says so in the README.

#include <QSize>
#include <QString>

#include <optional>
#include <span>

namespace desktops {

// The Debian releases whose desktops the rows describe; testing's are taken
// as the newest release's.
enum class Release { Debian12, Debian13 };

// Where the program's windows are: on an X display (the Xvfb's window
// manager, or a compositor's XWayland), or on the compositor itself.
enum class ProgramOn { X11, Wayland };

// Where the main window opens, and its size.
enum class Opening {
    // Its frame at 251,151 and 386×287 with the frame, as designed.
    Designed,
    // The frame's corner at 251,151, the client 386×287 and a frame of
    // unknown size around it (a window manager that does not say its frame).
    CornerClientSized,
    // 386×287 with the frame Qt draws, placed by the compositor.
    OuterSizeOnly,
    // The client 386×287 and the compositor's own decoration around it,
    // placed by the compositor.
    ClientSizeOnly,
    // Wherever and as large as the compositor's tiling lays it out.
    Tiled,
};

// Where the error box opens, as far as a test can see.
enum class BoxPlace { OverOwner, BelowOwner, CompositorsChoice };

// Who has the keyboard after a click on the box's owner.
enum class AfterOwnerClick { BoxKeepsKeyboard, OwnerTakesKeyboard };

// How a user maximizes and closes the window there.
enum class Controls {
    // The window manager's keys and requests (_NET_WM_STATE, Alt+F4).
    WindowManager,
    // Maximized by request; closed with the frame's close box, for want of
    // a close key (WM_DELETE_WINDOW).
    CloseBox,
    // The buttons of the title bar Qt draws.
    QtFrameButtons,
    // The buttons of KWin's Breeze decoration.
    BreezeButtons,
    // Sway's own keys; a tiled window is large already.
    SwayKeys,
};

struct Desktop
{
    const char *test; // the test is desktop.<test>
    Release release;
    const char *session; // what desktop-session.sh starts
    ProgramOn programOn;
    const char *name; // the README's name for it
    Opening opening;
    BoxPlace boxPlace;
    AfterOwnerClick afterOwnerClick;
    Controls controls;
    // The README's words wherever a promise is kept only in part ("yes"
    // stands for the whole promise and needs none).
    const char *openingNote = nullptr;
    const char *boxPlaceNote = nullptr;
    const char *afterOwnerClickNote = nullptr;
    const char *focusBackNote = nullptr;
    const char *controlsNote = nullptr;
    // For the program on X11: whether the window manager names the active
    // window (_NET_ACTIVE_WINDOW), as a task bar reads it.
    bool namesActiveWindow = true;
    // For the program on X11: whether the window manager says how large its
    // frame is (_NET_FRAME_EXTENTS).
    bool saysItsFrame = true;
    // For ClientSizeOnly: the outer size with the compositor's decoration.
    QSize decorated = QSize();
};

std::span<const Desktop> AllDesktops();
std::optional<Desktop> DesktopForTest(const QString &test, Release release);
// The release this system runs, from /etc/os-release.
Release ThisRelease();

// The document's section on the desktops' promises: a table for each
// release and their notes.
QString ReadmeTable();

} // namespace desktops
