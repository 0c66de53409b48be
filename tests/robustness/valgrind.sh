#!/usr/bin/env bash
# The window's short stress run under valgrind's memcheck: no memory error,
# and no block definitely lost that the libraries' own suppressions (see
# valgrind.supp) do not account for. Needs a build without sanitizers:
#   tests/robustness/valgrind.sh build/default
# It brings up its own X display and session bus and ends both.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 <build-dir>" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
test=$1/tests/robustness/tst_stress
if [ ! -x "$test" ]; then
    echo "valgrind.sh: $test is not built" >&2
    exit 2
fi
# valgrind and AddressSanitizer cannot share a process.
if nm "$test" 2>/dev/null | grep -q __asan_init; then
    echo "valgrind.sh: $test is built with a sanitizer; use a build without" >&2
    exit 2
fi

log=$(mktemp)
. "$here/../../tools/test-display.sh"
trap 'stopTestDisplay; rm -f "$log"' EXIT
startTestDisplay valgrind.sh
export QT_QPA_PLATFORM=xcb
# As in the test suite: the accessibility bridge on, so its code runs too.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

status=0
dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || true
    exec valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
        --errors-for-leak-kinds=definite --error-exitcode=99 --num-callers=40 \
        --gen-suppressions=all --suppressions="$1" --log-file="$2" "$3" stressShort' \
    sh "$here/valgrind.supp" "$log" "$test" || status=$?

grep -E 'definitely lost:|indirectly lost:|possibly lost:|ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== *//'
if [ "$status" -ne 0 ]; then
    cat "$log" >&2
    echo "valgrind.sh: failed (exit code $status)" >&2
    exit 1
fi
echo "valgrind.sh: clean"
