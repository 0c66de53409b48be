#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Fails when a C++ file tracked by git does not follow the tree's
# .clang-format, and names every such file; `clang-format-14 -i FILE` fixes
# one. The layout is clang-format 14's, Debian 12's: other major versions
# break lines differently, so they are refused rather than trusted.
set -euo pipefail
cd "$(dirname "$0")/.."

pinnedMajor=14
tools/install-packages.sh tools/packages/ci-format.txt
formatter=$(command -v "clang-format-$pinnedMajor" || command -v clang-format || true)
version=$("${formatter:-clang-format}" --version 2>/dev/null || true)
if ! [[ $version =~ version\ ${pinnedMajor}\. ]]; then
    echo "check-format.sh: needs clang-format $pinnedMajor (Debian package" \
        "clang-format-$pinnedMajor); found: ${version:-none}" >&2
    exit 1
fi

off=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue # deleted, not yet staged
    if ! "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1; then
        off+=("$file")
    fi
done < <(git ls-files -z '*.cpp' '*.h')

if [ ${#off[@]} -ne 0 ]; then
    echo "check-format.sh: these files do not follow .clang-format:" >&2
    printf '  %s\n' "${off[@]}" >&2
    exit 1
fi
echo "check-format.sh: every C++ file follows .clang-format (clang-format $pinnedMajor)"
