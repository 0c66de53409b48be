#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Makes a fresh Debian root of the given release, as a newcomer's machine
# starts out: the minimal base (minbase) plus git, from the Debian mirror this
# machine's own apt is configured with. Run as root.
#
#   tools/debian-root.sh RELEASE DIR    RELEASE: bookworm, trixie, testing, ...
#
# The base is made once and kept as a tarball in DEBIAN_ROOT_CACHE (default
# /var/cache/kvarbel-roots), keyed by the release, the mirror and the date of
# the mirror's Release file for it: a new snapshot of the release makes a new
# base, and an unchanged one is unpacked in seconds instead of bootstrapped
# again. DEBIAN_MIRROR overrides the mirror.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 RELEASE DIR" >&2
    exit 2
fi
release=$1 dir=$2

if [ "$(id -u)" -ne 0 ]; then
    echo "debian-root.sh: making a root needs root" >&2
    exit 1
fi
"$(dirname "$0")/install-packages.sh" "$(dirname "$0")/packages/ci-roots.txt"

# The first archive (not security) source of the machine's apt, in either
# of apt's two formats.
configuredMirror() {
    local deb822=() oneLine=() file
    for file in /etc/apt/sources.list.d/*.sources; do [ -f "$file" ] && deb822+=("$file"); done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && oneLine+=("$file")
    done
    {
        [ ${#deb822[@]} -eq 0 ] || awk '$1 == "URIs:" { for (i = 2; i <= NF; i++) print $i }' "${deb822[@]}"
        [ ${#oneLine[@]} -eq 0 ] || awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; break } }' "${oneLine[@]}"
    } | grep -E '/debian/?$' | sed -n 1p
}
mirror=${DEBIAN_MIRROR:-$(configuredMirror)}
if [ -z "$mirror" ]; then
    echo "debian-root.sh: no Debian archive in /etc/apt/sources.list*; set DEBIAN_MIRROR" >&2
    exit 1
fi
mirror=${mirror%/}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! /usr/lib/apt/apt-helper download-file "$mirror/dists/$release/Release" "$work/Release" \
    >/dev/null 2>"$work/error"; then
    echo "debian-root.sh: the mirror has no release $release:" >&2
    cat "$work/error" >&2
    exit 1
fi
releaseDate=$(sed -n 's/^Date: //p' "$work/Release")

# This machine's mirror serves some releases (testing) as a snapshot whose
# Release file has passed its Valid-Until date; apt refuses such a file
# unless told not to check. That is a property of the mirror, not of
# Debian: from a live mirror the check passes and does no harm.
aptOptions=()
validUntil=$(sed -n 's/^Valid-Until: //p' "$work/Release")
if [ -n "$validUntil" ] && [ "$(date -d "$validUntil" +%s)" -lt "$(date +%s)" ]; then
    aptOptions=(--aptopt='Acquire::Check-Valid-Until "false"')
fi

cache=${DEBIAN_ROOT_CACHE:-/var/cache/kvarbel-roots}
key=$(printf '%s\n' "$release" "$mirror" "$releaseDate" | sha256sum | cut -c1-16)
base=$cache/$release-$key.tar
mkdir -p "$cache"
if [ ! -s "$base" ]; then
    echo "debian-root.sh: bootstrapping $release ($releaseDate) into $base"
    # Another run may be making the same base: each writes its own file and
    # the rename is atomic.
    mmdebstrap --quiet --variant=minbase --include=git "${aptOptions[@]}" \
        "$release" "$work/base.tar" "$mirror"
    mv "$work/base.tar" "$base.$$"
    mv "$base.$$" "$base"
    # Older bases of this release are of no more use.
    find "$cache" -maxdepth 1 -name "$release-*.tar" ! -path "$base" -delete
fi

mkdir -p "$dir"
if [ -n "$(ls -A "$dir")" ]; then
    echo "debian-root.sh: $dir is not empty" >&2
    exit 1
fi
tar -C "$dir" --numeric-owner -xpf "$base"
echo "debian-root.sh: $release root in $dir"
