#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Runs a command inside a desktop of its own: an Xvfb, a D-Bus session with
# the accessibility bus, and a window manager or compositor as a new user
# would first meet it (a fresh home directory), all stopped again when the
# command ends.
#
#   desktop-session.sh DESKTOP COMMAND [ARGUMENT...]
#
# DESKTOP is one of openbox, xfwm4, metacity, kwin, mutter (X11 window
# managers on the Xvfb), or a Wayland compositor in a window of the Xvfb,
# with XWayland: weston, kwin-wayland, mutter-wayland or sway. Keys and
# clicks sent to the Xvfb reach the compositor as a real seat's. The command
# sees DESKTOP, DISPLAY (the Xvfb), and for a compositor WAYLAND_DISPLAY and
# XWAYLAND_DISPLAY. Nothing of the caller's own session reaches it.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 DESKTOP COMMAND [ARGUMENT...]" >&2
    exit 2
fi
desktop=$1
shift

# The window manager and everything it starts share one process group with
# this script, so that all of it can be stopped at the end; the session bus
# and what it starts on demand are stopped by stopTestSession.
if [ -z "${DESKTOP_SESSION_INSIDE:-}" ]; then
    DESKTOP_SESSION_INSIDE=1 exec setsid --wait "$0" "$desktop" "$@"
fi
unset DESKTOP_SESSION_INSIDE

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
commandStatus=0
stopSession() {
    local pids
    stopTestSession
    # The window manager and whatever it started.
    pids=$(pgrep -g $$ | grep -v -x $$ || true)
    if [ -n "$pids" ]; then
        kill $pids 2>/dev/null || true
        for _ in $(seq 50); do
            pids=$(pgrep -g $$ | grep -v -x $$ || true)
            [ -z "$pids" ] && break
            sleep 0.1
        done
        [ -n "$pids" ] && kill -KILL $pids 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stopSession EXIT

fail() {
    echo "desktop-session.sh ($desktop): $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; tail -n 30 "$log" >&2; }
    done
    exit 1
}

# A new user's first session, with nothing of the caller's: a display and a
# session bus of its own (test-session.sh) and a fresh home directory.
. "$here/../../tools/test-session.sh"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
export HOME=$work/home DESKTOP=$desktop
mkdir -p "$HOME"
startTestSession "desktop-session.sh ($desktop)"
unset QT_QPA_PLATFORM

waitFor() {
    local what=$1 tries=0
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -gt 200 ] && fail "$what did not happen in 20 s"
        sleep 0.1
    done
}

# A window manager is ready once it names itself on the root window.
windowManagerRunning() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME | grep -q '= "'
}

# A Wayland compositor runs this once its socket and XWayland are up; it
# leaves the compositor's environment in $compositorDir/announced, to say
# where they are, and stays until the session's files are gone (compositors
# start it in a session of its own, out of reach of the stop below).
compositorDir=$work/compositor
mkdir -m 700 "$compositorDir"
cat >"$work/announce.sh" <<SCRIPT
#!/bin/sh
env >"$compositorDir/announced.tmp" && mv "$compositorDir/announced.tmp" "$compositorDir/announced"
while [ -d "$compositorDir" ]; do sleep 1; done
SCRIPT
chmod 755 "$work/announce.sh"
announced() {
    sed -n "s/^$1=//p" "$compositorDir/announced"
}
compositorWindowShown() {
    [ -n "$(compositorWindow)" ]
}
# The compositor's window is the only one on the Xvfb.
compositorWindow() {
    xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | head -n 1
}

case $desktop in
openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
xfwm4) xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & ;;
metacity) metacity --sm-disable >"$work/wm.log" 2>&1 & ;;
kwin)
    # Plasma 6 starts its shortcut daemon beside KWin, and KWin's own keys
    # (Alt+F4) are registered with it; KWin 5 had it inside.
    for daemon in /usr/lib/*/libexec/kglobalacceld; do
        [ -x "$daemon" ] && "$daemon" >"$work/shortcuts.log" 2>&1 &
    done
    kwin_x11 >"$work/wm.log" 2>&1 &
    ;;
mutter) mutter --x11 --sm-disable >"$work/wm.log" 2>&1 & ;;
weston)
    # A plain black desktop without the panel, so that screenshots show only
    # the program's windows.
    cat >"$work/weston.ini" <<'INI'
[core]
xwayland=true
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
INI
    weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman \
        --socket=wayland-test --width=1024 --height=768 >"$work/wm.log" 2>&1 &
    ;;
kwin-wayland)
    # The installed kwin_wayland carries a file capability
    # (cap_sys_resource) that a container does not grant, so it cannot
    # start here ("Operation not permitted"); a copy without it runs as the installed one would. KWin's
    # own platform plugin insists on the binary's name.
    mkdir -p "$work/bin"
    cp /usr/bin/kwin_wayland "$work/bin/kwin_wayland"
    "$work/bin/kwin_wayland" --x11-display "$DISPLAY" --socket wayland-test --xwayland \
        --width 1024 --height 768 --no-lockscreen --no-kactivities \
        "$work/announce.sh" >"$work/wm.log" 2>&1 &
    ;;
mutter-wayland)
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 mutter --wayland --nested \
        --wayland-display wayland-test --sm-disable -- "$work/announce.sh" >"$work/wm.log" 2>&1 &
    ;;
sway)
    # Sway runs with a runtime directory of its own; the program reaches its
    # socket by full path. It refuses to run as root, so for root it runs as
    # nobody; any other user runs it as themself. The configuration is
    # Debian's default, as a new user has it.
    { cat /etc/sway/config; echo "exec $work/announce.sh"; } >"$work/sway.config"
    asCompositorUser=()
    if [ "$(id -u)" -eq 0 ]; then
        chmod 755 "$work"
        chown nobody:nogroup "$compositorDir"
        chmod 644 "$work/sway.config"
        asCompositorUser=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    "${asCompositorUser[@]}" \
        env -i PATH=/usr/bin:/bin HOME="$compositorDir" XDG_RUNTIME_DIR="$compositorDir" \
        DISPLAY="$DISPLAY" \
        WLR_BACKENDS=x11 WLR_X11_OUTPUTS=1 WLR_RENDERER=pixman \
        sway -c "$work/sway.config" >"$work/wm.log" 2>&1 &
    ;;
*) fail "unknown desktop" ;;
esac

case $desktop in
weston)
    waitFor "the Wayland socket" test -S "$XDG_RUNTIME_DIR/wayland-test"
    waitFor "XWayland" grep -q 'xserver listening on display' "$work/wm.log"
    export WAYLAND_DISPLAY=wayland-test
    XWAYLAND_DISPLAY=:$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$work/wm.log" | head -n 1)
    export XWAYLAND_DISPLAY
    # Weston's own window on the Xvfb takes the keyboard.
    waitFor "Weston's window" xdotool search --class "^Weston Compositor$"
    xdotool windowfocus --sync "$(xdotool search --class "^Weston Compositor$" | head -n 1)"
    # The pointer starts outside it, so that it enters Weston's window when
    # moved there, as a user's mouse would.
    xdotool mousemove 1279 1023
    ;;
kwin-wayland | mutter-wayland | sway)
    waitFor "the compositor" test -s "$compositorDir/announced"
    WAYLAND_DISPLAY=$(announced WAYLAND_DISPLAY)
    # Sway's socket is in its own runtime directory.
    [ "$desktop" = sway ] && WAYLAND_DISPLAY=$compositorDir/$WAYLAND_DISPLAY
    XWAYLAND_DISPLAY=$(announced DISPLAY)
    export WAYLAND_DISPLAY XWAYLAND_DISPLAY
    # Mutter's XWayland lets in only the clients that hold its cookie; the
    # Xvfb asks for none.
    if [ -n "$(announced XAUTHORITY)" ]; then
        XAUTHORITY=$(announced XAUTHORITY)
        export XAUTHORITY
    fi
    # Sway's XWayland lets in only the clients of sway's own user (nobody);
    # the program and the tests run as this one.
    if [ "$desktop" = sway ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups \
            env -i PATH=/usr/bin:/bin DISPLAY="$XWAYLAND_DISPLAY" \
            xhost +si:localuser:"$(id -un)" >/dev/null ||
            fail "sway's XWayland did not let this user in"
    fi
    # The compositor's window takes the keyboard, and the pointer starts
    # outside it.
    waitFor "the compositor's window" compositorWindowShown
    xdotool windowfocus --sync "$(compositorWindow)"
    xdotool mousemove 1279 1023
    ;;
kwin)
    waitFor "the window manager" windowManagerRunning
    # KWin names itself on the root window before it is fully up: on two
    # busy cores a window it took on then got its frame later, drawn
    # around the place the window already had (41 pixels above the
    # designed place; its decorations loading late is the likely cause).
    # Ready once a window of its own is framed.
    xmessage -title "desktop-session probe" probe >/dev/null 2>&1 &
    probePid=$!
    for tries in $(seq 600); do
        probe=$(xdotool search --name '^desktop-session probe$' 2>/dev/null | head -n 1 || true)
        [ -n "$probe" ] && xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null |
            grep -Eq '= [0-9]+, [0-9]+, [1-9]' && break
        [ "$tries" -eq 600 ] && fail "KWin framed no window in 60 s"
        sleep 0.1
    done
    kill "$probePid"
    wait "$probePid" 2>/dev/null || true
    waitFor "the probe window to go" sh -c "! xdotool search --name '^desktop-session probe\$'"
    ;;
*)
    waitFor "the window manager" windowManagerRunning
    ;;
esac

"$@" || commandStatus=$?
exit "$commandStatus"
