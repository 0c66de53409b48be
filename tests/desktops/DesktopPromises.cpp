// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "DesktopPromises.h"

#include <QFile>
#include <QStringList>

#include <utility>

namespace desktops {

namespace {

using enum ProgramOn;
using enum Opening;
using enum BoxPlace;
using enum AfterOwnerClick;
using enum Controls;

using enum Release;

// These strings are the wordings that rows of the table share. A row points at one through its
// note members, and cell() prints it in place of the plain yes or no. The raised numbers in
// brackets refer to the entries of the notes text further down, so renumbering an entry there
// means changing the mark here too.
const char *const westonPlacesTheBox = "no: Weston places it (²)";
// Every row whose opening is OuterSizeOnly uses this text: the size is kept as designed, but the
// place is not the program's to choose.
const char *const compositorPlaces = "outer size 386×287 with the frame Qt draws; the place is the "
                                     "compositor's (³)";
const char *const qtFrameButtons = "yes (maximize and close with the frame's buttons)";
// Only the Weston 10 row uses this. The Weston 14 row spells out the same sentence with mark ⁸,
// because there the frame is reported but with its shadow counted in, which is a different reason
// for the same result.
const char *const westonCorner
    = "corner at 251,151; the client is 386×287 and Weston's frame comes on top (¹)";
const char *const westonFocusBack = "yes, after Weston's own delay of about 2 s";
const char *const westonCloseBox
    = "yes (closed with the frame's close box: Weston has no close key)";
// Used by the Debian 12 rows of KWin and mutter on Wayland. Their Debian 13 counterparts set no
// such note and get a plain yes, since there the compositors leave the keyboard with the box
// themselves (see ⁵).
const char *const handsActivationOn = "yes: the owner hands its activation on to the box (⁵)";
const char *const breezeButtons = "yes (maximize and close with the decoration's buttons)";
const char *const swayTiles = "no: sway tiles it, as large as its layout (⁶)";
const char *const swayFloatsTheBox = "yes: it floats, centred on the screen";
// Belongs to the sway rows on Wayland, the ones with OwnerTakesKeyboard. On XWayland the box does
// keep the keyboard under sway, so those rows take swayHandsTheFocusOn instead.
const char *const swayMarksUrgent = "no: sway marks the box urgent instead (⁷)";
const char *const swayHandsTheFocusOn = "yes: the program hands the focus on to the box (⁹)";
const char *const swayKeys = "yes (closed with Super+Shift+Q; a tiled window is large already)";

// The rows of a window manager on the Xvfb, which keeps every promise.
constexpr Desktop onX11(const char *test, Release release, const char *name)
{
    // The four enum values are the ones ReadmeTable() counts as kept, and no note is set, so such
    // a row reads yes in every column. The session carries the same name as the test:
    // onX11("kwin", ...) gives "kwin" for both, unlike the compositor rows, where two tests share
    // one session. Designated initializers have to stay in the order in which Desktop declares its
    // members.
    return {.test = test,
        .release = release,
        .session = test,
        .programOn = X11,
        .name = name,
        .opening = Designed,
        .boxPlace = OverOwner,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = WindowManager};
}

// The pair of test and release identifies a row and has to stay unique, because DesktopForTest()
// stops at the first match. The order here is the order of the rows in the printed tables. A row
// that departs from Designed, OverOwner, BoxKeepsKeyboard or WindowManager needs the matching
// note, or its cell prints "(no note)". Where decorated is set, the same size also stands in the
// words of openingNote, such as 386×324 for KWin 5.27 and 388×324 for KWin 6.3, so the two must be
// changed together.
const Desktop desktops[] = {
    onX11("openbox", Debian12, "openbox 3.6"),
    onX11("xfwm4", Debian12, "xfwm4 4.18"),
    onX11("metacity", Debian12, "metacity 3.46"),
    onX11("kwin", Debian12, "KWin 5.27 (X11, Breeze)"),
    onX11("mutter", Debian12, "mutter 43 (X11)"),
    {.test = "weston-xwayland",
        .release = Debian12,
        .session = "weston",
        .programOn = X11,
        .name = "Weston 10, program on XWayland",
        .opening = CornerClientSized,
        .boxPlace = CompositorsChoice,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = CloseBox,
        .openingNote = westonCorner,
        .boxPlaceNote = westonPlacesTheBox,
        .focusBackNote = westonFocusBack,
        .controlsNote = westonCloseBox,
        .namesActiveWindow = false,
        .saysItsFrame = false},
    {.test = "weston-wayland",
        .release = Debian12,
        .session = "weston",
        .programOn = Wayland,
        .name = "Weston 10, program on Wayland (no `DISPLAY`)",
        .opening = OuterSizeOnly,
        .boxPlace = CompositorsChoice,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = QtFrameButtons,
        .openingNote = compositorPlaces,
        .boxPlaceNote = westonPlacesTheBox,
        .controlsNote = qtFrameButtons},
    {.test = "kwin-xwayland",
        .release = Debian12,
        .session = "kwin-wayland",
        .programOn = X11,
        .name = "KWin 5.27 (Wayland, Breeze), program on XWayland",
        .opening = Designed,
        .boxPlace = OverOwner,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = WindowManager},
    {.test = "kwin-wayland",
        .release = Debian12,
        .session = "kwin-wayland",
        .programOn = Wayland,
        .name = "KWin 5.27 (Wayland, Breeze), program on Wayland (no `DISPLAY`)",
        .opening = ClientSizeOnly,
        .boxPlace = OverOwner,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = BreezeButtons,
        .openingNote = "no: the client is 386×287 and KWin's decoration comes around it, "
                       "386×324 in all; the place is KWin's (³) (⁴)",
        .boxPlaceNote = "yes, centred on it",
        .afterOwnerClickNote = handsActivationOn,
        .controlsNote = breezeButtons,
        .decorated = QSize(386, 324)},
    {.test = "mutter-xwayland",
        .release = Debian12,
        .session = "mutter-wayland",
        .programOn = X11,
        .name = "mutter 43 (Wayland), program on XWayland",
        .opening = Designed,
        .boxPlace = OverOwner,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = WindowManager},
    {.test = "mutter-wayland",
        .release = Debian12,
        .session = "mutter-wayland",
        .programOn = Wayland,
        .name = "mutter 43 (Wayland), program on Wayland (no `DISPLAY`)",
        .opening = OuterSizeOnly,
        .boxPlace = BelowOwner,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = QtFrameButtons,
        .openingNote = compositorPlaces,
        .boxPlaceNote = "no: mutter puts it below its owner",
        .afterOwnerClickNote = handsActivationOn,
        .controlsNote = qtFrameButtons},
    {.test = "sway-xwayland",
        .release = Debian12,
        .session = "sway",
        .programOn = X11,
        .name = "sway 1.7, program on XWayland",
        .opening = Tiled,
        .boxPlace = OverOwner,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = SwayKeys,
        .openingNote = swayTiles,
        .boxPlaceNote = swayFloatsTheBox,
        .afterOwnerClickNote = swayHandsTheFocusOn,
        .controlsNote = swayKeys,
        .namesActiveWindow = false},
    {.test = "sway-wayland",
        .release = Debian12,
        .session = "sway",
        .programOn = Wayland,
        .name = "sway 1.7, program on Wayland (no `DISPLAY`)",
        .opening = Tiled,
        .boxPlace = OverOwner,
        .afterOwnerClick = OwnerTakesKeyboard,
        .controls = SwayKeys,
        .openingNote = swayTiles,
        .boxPlaceNote = swayFloatsTheBox,
        .afterOwnerClickNote = swayMarksUrgent,
        .controlsNote = swayKeys},

    onX11("openbox", Debian13, "openbox 3.6"),
    onX11("xfwm4", Debian13, "xfwm4 4.20"),
    onX11("metacity", Debian13, "metacity 3.56"),
    onX11("kwin", Debian13, "KWin 6.3 (X11, Breeze)"),
    onX11("mutter", Debian13, "mutter 48 (X11)"),
    {.test = "weston-xwayland",
        .release = Debian13,
        .session = "weston",
        .programOn = X11,
        .name = "Weston 14, program on XWayland",
        .opening = CornerClientSized,
        .boxPlace = CompositorsChoice,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = CloseBox,
        .openingNote
        = "corner at 251,151; the client is 386×287 and Weston's frame comes on top (⁸)",
        .boxPlaceNote = westonPlacesTheBox,
        .focusBackNote = westonFocusBack,
        .controlsNote = westonCloseBox,
        .namesActiveWindow = false},
    {.test = "weston-wayland",
        .release = Debian13,
        .session = "weston",
        .programOn = Wayland,
        .name = "Weston 14, program on Wayland (no `DISPLAY`)",
        .opening = OuterSizeOnly,
        .boxPlace = CompositorsChoice,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = QtFrameButtons,
        .openingNote = compositorPlaces,
        .boxPlaceNote = westonPlacesTheBox,
        .controlsNote = qtFrameButtons},
    {.test = "kwin-xwayland",
        .release = Debian13,
        .session = "kwin-wayland",
        .programOn = X11,
        .name = "KWin 6.3 (Wayland, Breeze), program on XWayland",
        .opening = Designed,
        .boxPlace = OverOwner,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = WindowManager},
    {.test = "kwin-wayland",
        .release = Debian13,
        .session = "kwin-wayland",
        .programOn = Wayland,
        .name = "KWin 6.3 (Wayland, Breeze), program on Wayland (no `DISPLAY`)",
        .opening = ClientSizeOnly,
        .boxPlace = OverOwner,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = BreezeButtons,
        .openingNote = "no: the client is 386×287 and KWin's decoration comes around it, "
                       "388×324 in all; the place is KWin's (³) (⁴)",
        .boxPlaceNote = "yes, centred on it",
        .controlsNote = breezeButtons,
        .decorated = QSize(388, 324)},
    {.test = "mutter-xwayland",
        .release = Debian13,
        .session = "mutter-wayland",
        .programOn = X11,
        .name = "mutter 48 (Wayland), program on XWayland",
        .opening = Designed,
        .boxPlace = OverOwner,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = WindowManager},
    {.test = "mutter-wayland",
        .release = Debian13,
        .session = "mutter-wayland",
        .programOn = Wayland,
        .name = "mutter 48 (Wayland), program on Wayland (no `DISPLAY`)",
        .opening = OuterSizeOnly,
        .boxPlace = OverOwner,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = QtFrameButtons,
        .openingNote = compositorPlaces,
        .boxPlaceNote = "yes, centred on it",
        .controlsNote = qtFrameButtons},
    {.test = "sway-xwayland",
        .release = Debian13,
        .session = "sway",
        .programOn = X11,
        .name = "sway 1.10, program on XWayland",
        .opening = Tiled,
        .boxPlace = OverOwner,
        .afterOwnerClick = BoxKeepsKeyboard,
        .controls = SwayKeys,
        .openingNote = swayTiles,
        .boxPlaceNote = swayFloatsTheBox,
        .afterOwnerClickNote = swayHandsTheFocusOn,
        .controlsNote = swayKeys,
        .namesActiveWindow = false},
    {.test = "sway-wayland",
        .release = Debian13,
        .session = "sway",
        .programOn = Wayland,
        .name = "sway 1.10, program on Wayland (no `DISPLAY`)",
        .opening = Tiled,
        .boxPlace = OverOwner,
        .afterOwnerClick = OwnerTakesKeyboard,
        .controls = SwayKeys,
        .openingNote = swayTiles,
        .boxPlaceNote = swayFloatsTheBox,
        .afterOwnerClickNote = swayMarksUrgent,
        .controlsNote = swayKeys},
};

// The raw string goes out exactly as it stands, line breaks included, and its last line break ends
// the whole output. A closing bracket directly followed by a double quote would end the literal
// early, so the text must not contain that pair. The final paragraph has no mark because it
// applies to every compositor and not to single cells.
const char *const notes = R"((¹) Weston 10's X11 window manager does not say how large its frame is
(`_NET_FRAME_EXTENTS`), so the program cannot take it off the client area.
(²) Weston places every new top-level window itself, dialogs included,
whatever their owner. Of the others on Wayland, KWin, sway and mutter 48 put
a dialog over its owner, mutter 43 below it.
(³) Wayland gives a window no way to choose its place.
(⁴) Wayland does not tell a window how large the compositor's decoration
around it is (Qt reports no frame margins there), so nothing can come off
the client area; the decoration is KWin's own, as on every other window of
that desktop.
(⁵) A compositor activates the window that is clicked, and Wayland lets no
window refuse it; as the owner is activated, the program hands the
activation on to the box (`xdg_activation_v1`, with the click's serial).
With Debian 13's Qt 6.8 the compositors leave the keyboard with the box
themselves.
(⁶) Sway's default configuration tiles every window but dialogs.
(⁷) Sway's default `focus_on_window_activation urgent` turns the program's
request into a red urgency border on the box; the keys go to the owner,
which the box disables, until the box is clicked. With
`focus_on_window_activation focus` in the user's configuration the box
keeps the keyboard as elsewhere.
(⁸) Weston 14's X11 window manager reports its frame together with the
invisible shadow around it (`_NET_FRAME_EXTENTS` 38, 38, 59, 38 for a
visible frame of 6, 6, 27, 6) and says nowhere how much of it is shadow, so
the program takes none of it off the client area; the visible frame's
corner is at 251,151.
(⁹) Sway's focus follows the mouse, and on its XWayland a click on the
owner offers the owner the focus (`WM_TAKE_FOCUS`) although it takes none
while the box is open; the program hands the focus straight on to the box,
as X11 lets a program that has the focus do, and sway lets the focus move
between the windows of one program. Sway's border and
`_NET_ACTIVE_WINDOW` still mark the owner.
On every compositor the program on Wayland gives its window and its box
the desktop entry's app id; a shell shows the entry's name and icon for
them only once the entry is installed.
)";

// The note wins over the flag: a promise that is kept can still carry its own wording, such as
// "yes, centred on it". Nothing compares the two, so a note has to open with the yes or no that
// fits the row's enum value.
QString cell(bool kept, const char *note)
{
    // The notes hold characters outside Latin-1, such as the raised ⁵, so they have to be decoded
    // as UTF-8.
    if (note)
        return QString::fromUtf8(note);
    // A broken promise without an explanation shows up in the table as "(no note)" instead of
    // passing for a yes.
    return kept ? QStringLiteral("yes") : QStringLiteral("(no note)");
}

} // namespace

// The span looks straight into the static table, so it stays valid for as long as the program runs
// and copies nothing. It covers both releases; a caller that wants one has to filter by release.
std::span<const Desktop> AllDesktops()
{
    return desktops;
}

// The same test name occurs under both releases with different promises, so the name alone is not
// enough: "kwin-wayland" gives a decorated size of 386×324 for Debian12 and 388×324 for Debian13.
// The caller gets its own copy of the row.
std::optional<Desktop> DesktopForTest(const QString &test, Release release)
{
    for (const Desktop &desktop : desktops) {
        // The name must match in full and in case; "weston" alone finds nothing, as it is a
        // session and not a test.
        if (desktop.release == release && test == QLatin1String(desktop.test))
            return desktop;
    }
    // An unknown name is reported as an empty optional, which the caller has to check before using
    // the row.
    return std::nullopt;
}

// Only Debian 12 is recognised; everything else, including a file that is missing or cannot be
// read, counts as Debian 13.
Release ThisRelease()
{
    QFile file(QStringLiteral("/etc/os-release"));
    if (file.open(QIODevice::ReadOnly)) {
        // split() removes the line breaks and returns arrays of its own, so the lines outlive the
        // temporary result of readAll() during the loop.
        for (const QByteArray &line : file.readAll().split('\n')) {
            // The os-release format allows the value with or without quotes, hence the two
            // spellings. The whole line is compared, so VERSION_ID="120" or a line that merely
            // contains the text does not match.
            if (line == "VERSION_ID=\"12\"" || line == "VERSION_ID=12")
                return Release::Debian12;
        }
    }
    return Release::Debian13;
}

// Builds Markdown from the table alone: for each release a header, a separator and its rows, then
// the notes. It does not ask ThisRelease(), so the text is the same on whichever system it runs.
QString ReadmeTable()
{
    QStringList lines;
    // Both titles decay to const char pointers, which gives the pairs one common type, as the
    // braced list requires. A further Release value needs a pair here, otherwise its rows are left
    // out without any message.
    for (const auto &[release, title] :
        {std::pair{Release::Debian12, "Debian 12"}, std::pair{Release::Debian13, "Debian 13"}}) {
        // The header has seven columns. The separator below and the list of cells have to keep the
        // same number and order, since nothing ties them together but position.
        lines.append(QStringLiteral("| desktop (%1) | frame at 251,151, 386×287 "
                                    "| active, OK focused at start "
                                    "| error box over its owner "
                                    "| box keeps the keyboard when the owner is clicked "
                                    "| owner active, focus back after the box "
                                    "| verdict by keyboard, maximize, close (exit 0) |")
                         .arg(QLatin1String(title)));
        // Markdown takes the lines for a table only if this separator has as many columns as the
        // header.
        lines.append(QStringLiteral("|---|---|---|---|---|---|---|"));
        for (const Desktop &desktop : desktops) {
            if (desktop.release != release)
                continue;
            // A flag is true only for the designed value; any other enum value relies on its note.
            // The third column is a fixed yes for all rows, and the focus column passes true, so
            // only a note, such as Weston's delay, can change it. The sway-wayland row, for
            // example, prints the tiling note, "yes", the floating note, the urgency note, "yes"
            // and the keys.
            const QStringList cells{
                QString::fromUtf8(desktop.name),
                cell(desktop.opening == Designed, desktop.openingNote),
                QStringLiteral("yes"),
                cell(desktop.boxPlace == OverOwner, desktop.boxPlaceNote),
                cell(desktop.afterOwnerClick == BoxKeepsKeyboard, desktop.afterOwnerClickNote),
                cell(true, desktop.focusBackNote),
                cell(desktop.controls == WindowManager, desktop.controlsNote),
            };
            // The cells are joined without escaping, so a name or note must not contain a vertical
            // bar, which would start another column.
            lines.append(
                QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |"));
        }
        // The empty entry becomes a blank line, which ends the Markdown table. Without it the next
        // header, or the notes, would be read as further rows.
        lines.append(QString());
    }
    // join() puts breaks only between entries, so the last, empty one adds none after itself. The
    // extra break completes the blank line between the second table and the notes.
    return lines.join(u'\n') + u'\n' + QString::fromUtf8(notes);
}

} // namespace desktops
