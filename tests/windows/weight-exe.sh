#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# weight.exe under Wine as a user has it: started by its file name, driven
# by the keyboard through the X server, and watched from outside with
# window_probe.exe, which asks Windows (Wine) what it shows. Needs an X
# display with a window manager (tools/windows.sh test starts one).
#
#   weight-exe.sh WINE_RUN WEIGHT_EXE BROKEN_FORM_EXE WINDOW_PROBE_EXE FOLDER
#
# FOLDER is the one made to be copied to Windows.
set -uo pipefail
run=$1 weight=$2 broken=$3 probeExe=$4 folder=$5

if [ -z "${DISPLAY:-}" ] || ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "weight-exe.sh: needs an X display with a window manager; run tools/windows.sh test" >&2
    exit 1
fi
# Titles are Cyrillic: Wine reads the command line in the locale's encoding.
export LC_ALL=C.UTF-8
unset WINEQT_QPA_PLATFORM

work=$(mktemp -d)
started=()
cleanup() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
check() { # WHAT EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then
        echo "PASS   : $1"
    else
        echo "FAIL!  : $1: expected '$2', got '$3'"
        failures=$((failures + 1))
    fi
}
probe() { "$run" "$probeExe" "$@"; }
# Keys go to the window in the foreground, so they wait for it.
inForeground() {
    for _ in $(seq 40); do
        [ "$(probe foreground)" = "$1" ] && return 0
        sleep 0.25
    done
    echo "weight-exe.sh: '$1' did not come to the foreground" >&2
    return 1
}
# What a probe says once it says EXPECTED, or after 10 s what it says then:
# Windows takes a moment to move the activation.
settled() { # EXPECTED PROBE-ARGUMENT...
    local expected=$1 said
    shift
    for _ in $(seq 40); do
        said=$(probe "$@")
        [ "$said" = "$expected" ] && break
        sleep 0.25
    done
    echo "$said"
}
# The program's exit code, or "none" when it has not ended in 30 s.
exitCode() {
    for _ in $(seq 300); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1"
            echo "$?"
            return
        fi
        sleep 0.1
    done
    kill "$1" 2>/dev/null
    echo none
}
keys() { xdotool key --delay 80 "$@"; }
typed() { xdotool type --delay 80 "$1"; }
# Ctrl+C in a box copies its caption, text and buttons.
boxText() {
    keys ctrl+c
    sleep 0.3
    probe clipboard | tr -d '\r' | sed -n 4p
}

form='Кварбел'

# The program as Explorer starts it: by its file name, in capitals as the
# original was shipped; the title comes from that name.
cp "$weight" "$work/WEIGHT.EXE"
"$run" "$work/WEIGHT.EXE" &
program=$!
started+=("$program")
check "the window opens" 0 "$(probe wait "$form" 30 && echo 0)"
# Where Windows says the window is, its invisible borders included.
check "the window's outer rectangle (GetWindowRect)" "251 151 637 438" "$(probe rect "$form")"
check "the window is in the foreground" 0 "$(inForeground "$form" && echo 0)"

# OK has the focus: Enter presses it with both fields empty.
keys Return
check "the error box opens" 0 "$(probe wait Weight 10 && echo 0)"
check "the box is titled after the program file" "Weight" "$(settled Weight foreground)"
check "the box's owner is the window" "$form" "$(probe owner Weight)"
check "the window is disabled under the box" 0 "$(settled 0 enabled "$form")"
check "the box's text" "'' is not a valid integer value." "$(boxText)"
keys Return
check "the box closes" 0 "$(probe gone Weight 10 && echo 0)"
check "the window is enabled again" 1 "$(settled 1 enabled "$form")"
check "the window is in the foreground again" "$form" "$(settled "$form" foreground)"

# The keyboard is back with the window, on OK: Tab to the weight field, on
# to the height field, back to OK. Typed ASCII arrives whole.
keys Tab
typed 80
keys Tab
typed abc
keys Tab Return
check "a second box opens" 0 "$(probe wait Weight 10 && echo 0)"
inForeground Weight
check "it names the height field's text" "'abc' is not a valid integer value." "$(boxText)"
keys Return
check "the second box closes" 0 "$(probe gone Weight 10 && echo 0)"
# Shift+Tab selects the whole height text; what is typed replaces it.
keys shift+Tab
typed 170
keys ctrl+a ctrl+c
sleep 0.3
check "the height field holds what was typed" 170 "$(probe clipboard | tr -d '\r')"
keys Tab Return
check "a valid weight and height give no box" 1 "$(probe wait Weight 2 || echo 1)"

keys alt+F4
check "Alt+F4 ends the program with exit code 0" 0 "$(exitCode "$program")"

# Another file name, another title.
cp "$weight" "$work/kVARBEL.Program.exe"
"$run" "$work/kVARBEL.Program.exe" &
program=$!
started+=("$program")
probe wait "$form" 30 >/dev/null
inForeground "$form"
keys Return
check "the title follows the file name, its first letter as it is" 0 \
    "$(probe wait kvarbel 10 && echo 0)"
inForeground kvarbel
keys Return
probe gone kvarbel 10 >/dev/null
inForeground "$form"
keys alt+F4
check "closed again, exit code 0" 0 "$(exitCode "$program")"

# A form that cannot be created: the last resort's box, without owner, and
# exit code 1 once it is closed.
"$run" "$broken" &
program=$!
started+=("$program")
check "the Application Error box opens" 0 "$(probe wait "Application Error" 30 && echo 0)"
check "it has no owner" "" "$(probe owner "Application Error")"
inForeground "Application Error"
text=$(boxText)
check "it names the error's class and the module" \
    "Exception controls::EFormLoadError in module broken_form_program.exe." "$text"
keys Return
check "the program ends with exit code 1" 1 "$(exitCode "$program")"

# Qt cannot start: a box of Windows' own says why, under the title, and the
# program ends with exit code 1 once it is closed.
cp "$weight" "$work/WEIGHT.EXE"
WINEQT_QPA_PLATFORM=nowhere "$run" "$work/WEIGHT.EXE" &
program=$!
started+=("$program")
check "a failure to start is shown in a box" 0 "$(probe wait Weight 30 && echo 0)"
case "$(probe text Weight)" in
*'no Qt platform plugin could be initialized'*) said=yes ;;
*) said="$(probe text Weight)" ;;
esac
check "the box says why" yes "$said"
inForeground Weight
keys Return
check "the program ends with exit code 1" 1 "$(exitCode "$program")"

# The folder holds all that weight.exe needs: started with nothing on
# Wine's path, it opens its window in the native style.
cp -r "$folder" "$work/copied"
WEIGHT_WINEPATH= "$run" "$work/copied/weight.exe" &
program=$!
started+=("$program")
check "the folder's weight.exe opens its window on its own" 0 "$(probe wait "$form" 30 && echo 0)"
inForeground "$form"
keys alt+F4
check "and ends with exit code 0" 0 "$(exitCode "$program")"

# Started maximized, as a shortcut set to "Run: Maximized" starts it: the
# show command reaches the program, and the window opens maximized.
cp "$weight" "$work/WEIGHT.EXE"
"$run" start /wait /max /unix "$work/WEIGHT.EXE" &
program=$!
started+=("$program")
probe wait "$form" 30 >/dev/null
check "started with show command 3, the window is maximized" maximized \
    "$(settled maximized state "$form")"
inForeground "$form"
keys alt+F4
check "closed, exit code 0" 0 "$(exitCode "$program")"

started=()
echo "Totals: $failures failed"
[ "$failures" -eq 0 ]
