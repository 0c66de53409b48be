#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Makes docs/window.png, the README's picture of the window, from the program
# itself: the release build on an Xvfb of its own, 80 kg and 170 cm typed
# into the fields and OK pressed, then the window grabbed as the X server
# has it. Run it again when the window changes.
#
#   tools/screenshot.sh [output.png]    default docs/window.png
#
# It installs what it needs when missing, as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/window.png}

tools/install-packages.sh tools/packages/run.txt tools/packages/screenshot.txt
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" >/dev/null

. tools/test-display.sh
work=$(mktemp -d)
program=
cleanUp() {
    if [ -n "$program" ]; then
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
    fi
    stopTestDisplay
    rm -rf "$work"
}
trap cleanUp EXIT
startTestDisplay screenshot.sh
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
# The program's own messages are not the picture's business.
build/release/ui/weight 2>/dev/null &
program=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Кварбел$' | head -n 1) || {
    echo "screenshot.sh: the window did not appear" >&2
    exit 1
}
grab() { xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng -compression 9 >"$1"; }
# Grabs until the window's picture differs from the file $1 (if given) and
# has stopped changing, into $work/settled.png.
settle() {
    local unlike=${1:-} tries
    grab "$work/settled.png"
    for ((tries = 0; tries < 100; tries++)); do
        sleep 0.1
        grab "$work/next.png"
        if cmp -s "$work/next.png" "$work/settled.png" &&
            { [ -z "$unlike" ] || ! cmp -s "$work/next.png" "$unlike"; }; then
            return 0
        fi
        mv "$work/next.png" "$work/settled.png"
    done
    echo "screenshot.sh: the window did not settle" >&2
    exit 1
}

# Without a window manager the program gives its window the focus itself,
# with OK focused: Tab moves to the weight field, then to the height.
for ((tries = 0; ; tries++)); do
    [ "$(xdotool getwindowfocus)" = "$window" ] && break
    if [ "$tries" -ge 100 ]; then
        echo "screenshot.sh: the window never got the focus" >&2
        exit 1
    fi
    sleep 0.1
done
xdotool key --window "$window" Tab
xdotool type --window "$window" 80
xdotool key --window "$window" Tab
xdotool type --window "$window" 170
xdotool key --window "$window" Tab
settle
cp "$work/settled.png" "$work/typed.png"
# OK: the picture changes once the panel shows the verdict.
xdotool key --window "$window" space
settle "$work/typed.png"
mkdir -p "$(dirname "$output")"
cp "$work/settled.png" "$output"
echo "screenshot.sh: wrote $output"
