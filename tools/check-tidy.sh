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

# The files clang-tidy can check are those the build compiles: a tracked file
# the default build leaves out (a benchmark without Google Benchmark, say)
# is named, not counted.
mapfile -t tracked < <(git ls-files '*.cpp')
mapfile -t compiled < <(sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' build/default/compile_commands.json | sort -u)
files=()
skipped=()
for file in "${tracked[@]}"; do
    if printf '%s\n' "${compiled[@]}" | grep -qxF "$PWD/$file"; then
        files+=("$file")
    else
        skipped+=("$file")
    fi
done
if [ ${#files[@]} -eq 0 ]; then
    echo "check-tidy.sh: build/default compiles none of the tracked files" >&2
    exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# run-clang-tidy takes regular expressions: each file, whole and exactly.
patterns=()
for file in "${files[@]}"; do
    patterns+=("^$(printf '%s' "$PWD/$file" | sed 's/[.[\*^$()+?{|]/\\&/g')\$")
done
# Headers count where they are the tree's own, not Qt's or the generated ones.
run-clang-tidy-14 -p build/default -quiet -j "$(nproc)" \
    -header-filter="^$PWD/(assessment|controls|desktop|ui|tests|fuzz|bench)/" "${patterns[@]}" \
    >"$log" 2>&1 || status=$?
# What it says beyond the command lines and the count of warnings it hid in
# the system's headers.
sed 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -v -E '^(clang-tidy-14 |[0-9]+ warnings? (and [0-9]+ errors? )?generated\.|Suppressed [0-9]+ warnings|Use -header-filter)' ||
    true
# A file clang-tidy could not compile is a file it did not check.
unprocessed=$(sed -n 's/^Error while processing \(.*\)\.$/\1/p' "$log" | sort -u)
if [ -n "$unprocessed" ]; then
    echo "check-tidy.sh: clang-tidy could not process these files (above):" >&2
    printf '  %s\n' $unprocessed >&2
    exit 1
fi
checked=$(grep -c '^clang-tidy-14 ' "$log" || true)
if [ "$checked" -ne ${#files[@]} ]; then
    echo "check-tidy.sh: clang-tidy ran on $checked files of ${#files[@]}" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "check-tidy.sh: clang-tidy has findings (above)" >&2
    exit 1
fi
if [ ${#skipped[@]} -gt 0 ]; then
    echo "check-tidy.sh: not in the default build, so not checked: ${skipped[*]}"
fi
echo "check-tidy.sh: clang-tidy finds nothing in the ${#files[@]} files it checked"
