#!/usr/bin/env bash
# Fails when a C++ file tracked by git does not follow the tree's
# .clang-format, and names every such file; `clang-format -i FILE` fixes one.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
    echo "check-format.sh: clang-format is not installed (Debian package clang-format)" >&2
    exit 1
fi

off=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue # deleted, not yet staged
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        off+=("$file")
    fi
done < <(git ls-files -z '*.cpp' '*.h')

if [ ${#off[@]} -ne 0 ]; then
    echo "check-format.sh: these files do not follow .clang-format:" >&2
    printf '  %s\n' "${off[@]}" >&2
    exit 1
fi
