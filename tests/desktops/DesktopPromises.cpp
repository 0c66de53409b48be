// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "DesktopPromises.h"

#include <QStringList>

namespace desktops {

namespace {

using enum ProgramOn;
using enum Opening;
using enum BoxPlace;
using enum AfterOwnerClick;
using enum Controls;

const char *const westonPlacesTheBox = "no: Weston places it (²)";
const char *const compositorPlaces = "outer size 386×287 with the frame Qt draws; the place is the "
                                     "compositor's (³)";
const char *const qtFrameButtons = "yes (maximize and close with the frame's buttons)";

const Desktop desktops[] = {
    {"openbox", "openbox", X11, "openbox 3.6", Designed, OverOwner, BoxKeepsKeyboard,
        WindowManager},
    {"xfwm4", "xfwm4", X11, "xfwm4 4.18", Designed, OverOwner, BoxKeepsKeyboard, WindowManager},
    {"metacity", "metacity", X11, "metacity 3.46", Designed, OverOwner, BoxKeepsKeyboard,
        WindowManager},
    {"kwin", "kwin", X11, "KWin 5.27 (X11, Breeze)", Designed, OverOwner, BoxKeepsKeyboard,
        WindowManager},
    {"mutter", "mutter", X11, "mutter 43 (X11)", Designed, OverOwner, BoxKeepsKeyboard,
        WindowManager},
    {"weston-xwayland", "weston", X11, "Weston 10, program on XWayland", CornerClientSized,
        CompositorsChoice, BoxKeepsKeyboard, CloseBox,
        "corner at 251,151; the client is 386×287 and Weston's frame comes on top (¹)",
        westonPlacesTheBox, nullptr, "yes, after Weston's own delay of about 2 s",
        "yes (closed with the frame's close box: Weston has no close key)", false},
    {"weston-wayland", "weston", Wayland, "Weston 10, program on Wayland (no `DISPLAY`)",
        OuterSizeOnly, CompositorsChoice, BoxKeepsKeyboard, QtFrameButtons, compositorPlaces,
        westonPlacesTheBox, nullptr, nullptr, qtFrameButtons},
    {"kwin-xwayland", "kwin-wayland", X11, "KWin 5.27 (Wayland, Breeze), program on XWayland",
        Designed, OverOwner, BoxKeepsKeyboard, WindowManager},
    {"kwin-wayland", "kwin-wayland", Wayland,
        "KWin 5.27 (Wayland, Breeze), program on Wayland (no `DISPLAY`)", ClientSizeOnly, OverOwner,
        BoxKeepsKeyboard, BreezeButtons,
        "no: the client is 386×287 and KWin's decoration comes around it, 386×324 in all; "
        "the place is KWin's (³) (⁴)",
        "yes, centred on it", "yes: the owner hands its activation on to the box (⁵)", nullptr,
        "yes (maximize and close with the decoration's buttons)"},
    {"mutter-xwayland", "mutter-wayland", X11, "mutter 43 (Wayland), program on XWayland", Designed,
        OverOwner, BoxKeepsKeyboard, WindowManager},
    {"mutter-wayland", "mutter-wayland", Wayland,
        "mutter 43 (Wayland), program on Wayland (no `DISPLAY`)", OuterSizeOnly, BelowOwner,
        BoxKeepsKeyboard, QtFrameButtons, compositorPlaces, "no: mutter puts it below its owner",
        "yes: the owner hands its activation on to the box (⁵)", nullptr, qtFrameButtons},
    {"sway-wayland", "sway", Wayland, "sway 1.7, program on Wayland (no `DISPLAY`)", Tiled,
        OverOwner, OwnerTakesKeyboard, SwayKeys, "no: sway tiles it, as large as its layout (⁶)",
        "yes: it floats, centred on the screen", "no: sway marks the box urgent instead (⁷)",
        nullptr, "yes (closed with Super+Shift+Q; a tiled window is large already)"},
};

const char *const notes = R"((¹) Weston's X11 window manager does not say how large its frame is
(`_NET_FRAME_EXTENTS`), so the program cannot take it off the client area.
(²) Weston places every new top-level window itself, dialogs included,
whatever their owner. Of the others on Wayland, KWin and sway put a dialog
over its owner, mutter 43 below it.
(³) Wayland gives a window no way to choose its place.
(⁴) Wayland does not tell a window how large the compositor's decoration
around it is (Qt reports no frame margins there), so nothing can come off
the client area; the decoration is KWin's own, as on every other window of
that desktop.
(⁵) A compositor activates the window that is clicked, and Wayland lets no
window refuse it; as the owner is activated, the program hands the
activation on to the box (`xdg_activation_v1`, with the click's serial).
(⁶) Sway's default configuration tiles every window but dialogs.
(⁷) Sway's default `focus_on_window_activation urgent` turns the program's
request into a red urgency border on the box; the keys go to the owner,
which the box disables, until the box is clicked. With
`focus_on_window_activation focus` in the user's configuration the box
keeps the keyboard as elsewhere.
On every compositor the program on Wayland gives its window and its box
the desktop entry's app id; a shell shows the entry's name and icon for
them only once the entry is installed.
)";

QString cell(bool kept, const char *note)
{
    if (note)
        return QString::fromUtf8(note);
    return kept ? QStringLiteral("yes") : QStringLiteral("(no note)");
}

} // namespace

std::span<const Desktop> AllDesktops()
{
    return desktops;
}

std::optional<Desktop> DesktopForTest(const QString &test)
{
    for (const Desktop &desktop : desktops) {
        if (test == QLatin1String(desktop.test))
            return desktop;
    }
    return std::nullopt;
}

QString ReadmeTable()
{
    QStringList lines{
        QStringLiteral(
            "| desktop (Debian 12) | frame at 251,151, 386×287 | active, OK focused at start "
            "| error box over its owner | box keeps the keyboard when the owner is clicked "
            "| owner active, focus back after the box | verdict by keyboard, maximize, close "
            "(exit 0) |"),
        QStringLiteral("|---|---|---|---|---|---|---|"),
    };
    for (const Desktop &desktop : desktops) {
        const QStringList cells{
            QString::fromUtf8(desktop.name),
            cell(desktop.opening == Designed, desktop.openingNote),
            QStringLiteral("yes"),
            cell(desktop.boxPlace == OverOwner, desktop.boxPlaceNote),
            cell(desktop.afterOwnerClick == BoxKeepsKeyboard, desktop.afterOwnerClickNote),
            cell(true, desktop.focusBackNote),
            cell(desktop.controls == WindowManager, desktop.controlsNote),
        };
        lines.append(
            QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |"));
    }
    return lines.join(u'\n') + QStringLiteral("\n\n") + QString::fromUtf8(notes);
}

} // namespace desktops
