# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts that run tests: a private X display (see
# test-display.sh) and a D-Bus session with the accessibility bus started on
# it and Qt's bridge kept on, as when a screen reader runs. Nothing of the
# caller's own desktop session reaches the tests, so they give the same
# verdict from a Wayland session's terminal, an X11 one, or none.
#
#   startTestSession NAME   start both and export what the tests need
#   stopTestSession         stop them again (call it from the EXIT trap)

. "$(dirname "${BASH_SOURCE[0]}")/test-display.sh"

testSessionBusPid=
testSessionRuntime=

startTestSession() {
    local name=$1
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP \
        DESKTOP_SESSION SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS XAUTHORITY \
        KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE \
        QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    testSessionRuntime=$(mktemp -d)
    chmod 700 "$testSessionRuntime"
    export XDG_RUNTIME_DIR=$testSessionRuntime
    startTestDisplay "$name"
    export QT_QPA_PLATFORM=xcb
    # Into files: the forked daemon would keep a pipe open.
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$testSessionRuntime/bus-address" 4>"$testSessionRuntime/bus-pid" || {
        echo "$name: dbus-daemon did not start" >&2
        exit 1
    }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$testSessionRuntime/bus-address")
    testSessionBusPid=$(head -n 1 "$testSessionRuntime/bus-pid")
    export DBUS_SESSION_BUS_ADDRESS
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || true
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

stopTestSession() {
    if [ -n "$testSessionBusPid" ]; then
        # The daemon runs in a session of its own, and so does everything it
        # started on demand (the accessibility bus and its registry, which
        # outlive the daemon otherwise).
        pkill -TERM -s "$testSessionBusPid" 2>/dev/null || true
        testSessionBusPid=
    fi
    stopTestDisplay
    if [ -n "$testSessionRuntime" ]; then
        rm -rf "$testSessionRuntime"
        testSessionRuntime=
    fi
}
