#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Runs clang-tidy with the tree's .clang-tidy over every C++ file tracked by
# git, with the flags of the default preset's build (its
# compile_commands.json), and fails on any finding in the tree's own code.
# It installs what it needs when missing, as root or through sudo, and builds
# the default preset first: the code Qt generates (moc, uic) must exist.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh tools/packages/run.txt tools/packages/test.txt \
    tools/packages/ci-tidy.txt
cmake --preset default >/dev/null
cmake --build --preset default --parallel "$(nproc)" >/dev/null

mapfile -t files < <(git ls-files '*.cpp')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# Headers count where they are the tree's own, not Qt's or the generated ones.
run-clang-tidy-14 -p build/default -quiet -j "$(nproc)" \
    -header-filter="^$PWD/(assessment|controls|desktop|ui|tests|fuzz|bench)/" "${files[@]}" \
    >"$log" 2>&1 || status=$?
# What it says beyond the command lines and the count of warnings it hid in
# the system's headers.
sed 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -v -E '^(clang-tidy-14 |[0-9]+ warnings? (and [0-9]+ errors? )?generated\.|Suppressed [0-9]+ warnings|Use -header-filter|Error while processing)' ||
    true
if [ "$status" -ne 0 ]; then
    echo "check-tidy.sh: clang-tidy has findings (above)" >&2
    exit 1
fi
echo "check-tidy.sh: clang-tidy finds nothing in ${#files[@]} files"
