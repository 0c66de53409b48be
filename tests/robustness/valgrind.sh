#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# The window's short stress run under valgrind's memcheck: no memory error,
# and no block definitely lost that the libraries' own suppressions (see
# valgrind.supp) do not account for. Needs a build without sanitizers:
#   tests/robustness/valgrind.sh              builds the default preset first
#   tests/robustness/valgrind.sh <build-dir>  uses that build as it is
# It installs what it needs (tools/packages/ci-memory.txt and the tests'
# packages) when missing, as root or through sudo, and brings up its own X
# display and session bus and ends both.
set -euo pipefail

if [ $# -gt 1 ]; then
    echo "usage: $0 [build-dir]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
packages=$source/tools/packages
"$source/tools/install-packages.sh" "$packages/run.txt" "$packages/test.txt" "$packages/ci-memory.txt"
if [ $# -eq 0 ]; then
    (cd "$source" && cmake --preset default >/dev/null &&
        cmake --build --preset default --target tst_stress)
    set -- "$source/build/default"
fi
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
# As in the test suite: its own display and session bus, and the
# accessibility bridge on, so that its code runs too.
. "$here/../../tools/test-session.sh"
trap 'stopTestSession; rm -f "$log"' EXIT
startTestSession valgrind.sh

status=0
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --error-exitcode=99 --num-callers=40 \
    --gen-suppressions=all --suppressions="$here/valgrind.supp" --log-file="$log" \
    "$test" stressShort || status=$?

grep -E 'definitely lost:|indirectly lost:|possibly lost:|ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== *//'
if [ "$status" -ne 0 ]; then
    cat "$log" >&2
    echo "valgrind.sh: failed (exit code $status)" >&2
    exit 1
fi
echo "valgrind.sh: clean"
