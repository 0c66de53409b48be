#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Runs a command where a blind user's screen reader can run: speech through
# speech-dispatcher into a null audio output (nothing waits for a sound card)
# and settings for Orca in the home directory, the way a user who has set
# Orca up has them: speech on, braille off. Meant to run inside
# desktop-session.sh, which gives it a display, a session bus with the
# accessibility bus and a fresh home directory; the command starts Orca
# itself (run-orca.py), as often as it needs to.
#
#   orca-session.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi
for tool in speech-dispatcher python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "orca-session.sh: $tool is missing (tools/packages/test.txt lists the packages)" >&2
        exit 1
    fi
done

logs=$(mktemp -d)
speechPid=
stopSpeech() {
    if [ -n "$speechPid" ]; then
        kill "$speechPid" 2>/dev/null || true
        wait "$speechPid" 2>/dev/null || true
    fi
    rm -rf "$logs"
}
trap stopSpeech EXIT

# speech-dispatcher's espeak-ng voice, played through libao's null driver.
mkdir -p "$HOME/.config/speech-dispatcher"
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
echo "default_driver=null" >"$HOME/.libao"

# Orca's settings as its preferences dialog writes them; only what differs
# from its defaults is given.
mkdir -p "$HOME/.local/share/orca"
cat >"$HOME/.local/share/orca/user-settings.conf" <<'CONF'
{
    "general": {
        "enableSpeech": true,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "enableBraille": false,
        "enableBrailleMonitor": false
    },
    "profiles": {
        "default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}
    },
    "pronunciations": {},
    "keybindings": {}
}
CONF

# Started here rather than by the first client, so that it runs in this
# session and stops with it; its socket is the default one under the
# session's own XDG_RUNTIME_DIR, where Orca looks.
# Its log at level 5 has every command it was sent, the language each text
# is to be spoken in among them; the command finds it in
# SPEECH_DISPATCHER_LOG.
speech-dispatcher --run-single --timeout 0 --log-level 5 --log-dir "$logs" \
    >"$logs/speech-dispatcher.out" 2>&1 &
export SPEECH_DISPATCHER_LOG=$logs/speech-dispatcher.log
speechPid=$!
socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
tries=0
until [ -S "$socket" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$speechPid" 2>/dev/null; then
        echo "orca-session.sh: speech-dispatcher did not start" >&2
        tail -n 20 "$logs/speech-dispatcher.out" >&2 || true
        exit 1
    fi
    sleep 0.1
done

# The program is to find out from the session, as it would for a user,
# whether a screen reader runs.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
status=0
"$@" || status=$?
exit "$status"
