#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages named in the given lists (tools/packages/*.txt)
# that are not installed yet, with apt-get as root or through sudo.
#
#   tools/install-packages.sh LIST...
set -euo pipefail

missing=()
for package in $(grep -h -v -E '^\s*(#|$)' "$@" | sort -u); do
    if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

asRoot=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "install-packages.sh: these packages are missing and there is no sudo: ${missing[*]}" >&2
        exit 1
    fi
    asRoot=(sudo)
fi
echo "install-packages.sh: installing ${missing[*]}"
"${asRoot[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${asRoot[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
