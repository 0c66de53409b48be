#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# The program for 64-bit Windows, cross-built on Debian 12 and tested under
# Wine. Installs what is missing, builds Qt for Windows from Debian's source
# or reuses the one built before (tools/windows-qt.sh), then:
#
#   tools/windows.sh build   weight.exe, and build/windows/weight-windows/
#                            with the DLLs it needs (and a zip of it)
#   tools/windows.sh test [CTEST-ARGUMENT...]
#                            the same, then the Windows tests under Wine
#
# The tests get an X server of their own with a window manager (Windows
# always has one), and the build's own Wine prefix; whatever Wine started
# there is stopped again at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

verb=${1:-}
case "$verb" in
build | test) ;;
*)
    echo "usage: $0 build | test" >&2
    exit 2
    ;;
esac

tools/install-packages.sh tools/packages/windows.txt
WEIGHT_WINDOWS_QT=$(tools/windows-qt.sh)
export WEIGHT_WINDOWS_QT
cmake --preset windows >/dev/null

# The build runs Windows programs too (GoogleTest lists its tests), in the
# build's own Wine prefix, made here first. Wine's server ends a few seconds
# after its last program, and a program that starts just then finds it
# going ("recvmsg: Connection reset by peer"), so one server is kept for the
# prefix until the end.
prefix=$PWD/build/windows/wine-prefix
. tools/test-display.sh
openboxPid=
stopWindows() {
    WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true
    if [ -n "$openboxPid" ]; then
        kill "$openboxPid" 2>/dev/null || true
        wait "$openboxPid" 2>/dev/null || true
    fi
    stopTestDisplay
}
trap stopWindows EXIT
# The tests' display comes first: what Wine starts for the prefix (its
# desktop, its services) stays on the display it was started on.
if [ "$verb" = test ]; then
    unset WAYLAND_DISPLAY XAUTHORITY
    startTestDisplay windows.sh
    openbox --sm-disable >/dev/null 2>&1 &
    openboxPid=$!
    # The window manager names itself on the root window once it runs.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi
build/windows/wine-run.sh wineboot >/dev/null 2>&1
WINEPREFIX=$prefix wineserver --wait
WINEPREFIX=$prefix wineserver --persistent
# Wine's own services start with the first program and live as long as the
# server; started here, they hold no test's output open.
build/windows/wine-run.sh wineboot >/dev/null 2>&1

cmake --build --preset windows --parallel "${JOBS:-$(nproc)}"
echo "windows.sh: weight.exe and what it needs are in build/windows/weight-windows/"
[ "$verb" = test ] || exit 0

shift
# Now and then a program under Wine fails to start at all: it ends at once,
# with nothing written and no test run (one of 132 in a run, seen on a
# loaded machine; the cause is not known yet). Each test gets a second try
# for that; a test that really fails fails both.
ctest --preset windows --parallel 4 --repeat until-pass:2 "$@"
