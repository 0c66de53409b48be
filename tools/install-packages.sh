#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages named in the given lists (tools/packages/*.txt)
# that are not installed yet, with apt-get as root or through sudo.
#
#   tools/install-packages.sh LIST...
#
# A line names one package, for every Debian release; "PACKAGE debian>=N"
# only from Debian N on (testing counts as newer than every release), and
# "PACKAGE debian<N" only before it, for packages that came or went.
set -euo pipefail

# This system's Debian release; testing and unstable have no number yet.
release=$(. /etc/os-release && echo "${VERSION_ID:-}")
release=${release%%.*}
[ -n "$release" ] || release=999

wanted=$(grep -h -v -E '^\s*(#|$)' "$@" | awk -v release="$release" '
    NF == 1 { print $1; next }
    $2 ~ /^debian>=[0-9]+$/ { if (release >= substr($2, 9) + 0) print $1; next }
    $2 ~ /^debian<[0-9]+$/ { if (release < substr($2, 8) + 0) print $1; next }
    { print "install-packages.sh: cannot read the line \"" $0 "\"" > "/dev/stderr"; exit 1 }
' | sort -u)
missing=()
for package in $wanted; do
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
