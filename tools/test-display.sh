# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts that need an X server of their own (the tests, the
# benchmarks, the valgrind check): a private Xvfb, so nothing they do touches
# the user's desktop, and all of them see the same kind of display.
#
#   startTestDisplay NAME   start Xvfb, export DISPLAY; NAME is for messages
#   stopTestDisplay         stop it again (call it from the script's EXIT trap)

testDisplayPid=

startTestDisplay() {
    local name=$1 displayFile tries=0
    displayFile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayFile" \
        >/dev/null 2>&1 &
    testDisplayPid=$!
    until [ -s "$displayFile" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "$testDisplayPid" 2>/dev/null; then
            rm -f "$displayFile"
            echo "$name: Xvfb did not start" >&2
            exit 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$displayFile")"
    rm -f "$displayFile"
}

stopTestDisplay() {
    if [ -n "$testDisplayPid" ]; then
        kill "$testDisplayPid" 2>/dev/null || true
        wait "$testDisplayPid" 2>/dev/null || true
        testDisplayPid=
    fi
}
