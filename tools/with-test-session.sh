#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Runs one command inside a test session of its own (test-session.sh: a
# private Xvfb, a session bus with the accessibility bus), stops the session
# when the command ends, and exits with the command's status. The caller's
# shell and its DISPLAY are left as they were.
#
#   tools/with-test-session.sh COMMAND [ARGUMENT...]
#   tools/with-test-session.sh ctest --preset default -L ui
#   tools/with-test-session.sh build/default/tests/ui/tst_form1 startsEmptyWithOkFocused
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi
. "$(dirname "$0")/test-session.sh"
trap stopTestSession EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
startTestSession "$(basename "$1")"
status=0
"$@" || status=$?
exit "$status"
