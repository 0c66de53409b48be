#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Runs a command of the README in a fresh Debian root of the given release,
# as a newcomer there would: a clone of this tree's HEAD (with ../shared
# beside it) in a root made by tools/debian-root.sh, run as root with no
# locale. Run as root; the root is deleted again afterwards.
#
#   tools/in-debian-root.sh RELEASE [COMMAND...]   default: ./dev.sh test
#
# The packages the root downloads are kept in DEBIAN_ROOT_CACHE/apt-RELEASE
# (default /var/cache/kvarbel-roots/apt-RELEASE) and given to the next root
# of that release, which then need not download them again; each root has
# its own copy, so that two runs at once do not fight over apt's lock. CI is
# passed on. KEEP_DEBIAN_ROOT=1 keeps the root and says where.
# DEBIAN_ROOT_GATE=DIR shows the host's DIR, read-only, at /work/gate in the
# root: a command there can wait for the host to open it (a file appearing),
# as CI's Debian 13 suite waits until the host's own suites are done.
#
# The root runs in a mount and PID namespace of its own: whatever is mounted
# for it, and whatever it starts and leaves running, goes with the namespace
# when the command ends, even if this script is killed.
set -euo pipefail

# The namespace's side: mount what a desktop session needs, run the command,
# unmount again.
if [ "${1:-}" = --inside ]; then
    root=$2
    shift 2
    mounted=()
    unmountAll() {
        local i
        # This shell is the namespace's first process: whatever the command
        # left running (a compositor's helpers) goes first, so that nothing
        # keeps a mount busy.
        kill -KILL -1 2>/dev/null || true
        wait 2>/dev/null || true
        for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
            # A killed process may still be on its way out.
            for _ in $(seq 20); do
                umount "${mounted[i]}" 2>/dev/null && continue 2
                sleep 0.1
            done
            umount -l "${mounted[i]}" ||
                echo "in-debian-root.sh: could not unmount ${mounted[i]}" >&2
        done
    }
    trap unmountAll EXIT
    mountIn() {
        local target=$root$1
        shift
        mount "$@" "$target"
        mounted+=("$target")
    }
    # The root is a mount of its own, as a machine's root is: a root made
    # inside it (CI run in a root, as for a cold measurement) can then make
    # its mounts private, which needs a mount point at "/".
    mountIn "" --bind "$root"
    mountIn /proc -t proc proc
    mountIn /sys -t sysfs sysfs
    # The device nodes are the host's, the terminals too; shared memory and
    # /run are the root's own, so no socket of the host's session leaks in.
    mountIn /dev --bind /dev
    mountIn /dev/pts --bind /dev/pts
    mountIn /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
    mountIn /run -t tmpfs -o mode=755,nosuid,nodev tmpfs
    if [ -n "${DEBIAN_ROOT_GATE:-}" ]; then
        mkdir -p "$root/work/gate"
        mountIn /work/gate --bind "$DEBIAN_ROOT_GATE"
        mount -o remount,bind,ro "$root/work/gate"
    fi
    status=0
    chroot "$root" /usr/bin/env -i \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root TERM=dumb ${CI:+CI=$CI} \
        /bin/bash -c 'cd /work/weight && exec "$@"' in-debian-root "$@" || status=$?
    exit "$status"
fi

if [ $# -lt 1 ]; then
    echo "usage: $0 RELEASE [COMMAND...]" >&2
    exit 2
fi
release=$1
shift
command=("$@")
[ ${#command[@]} -gt 0 ] || command=(./dev.sh test)

if [ "$(id -u)" -ne 0 ]; then
    echo "in-debian-root.sh: a Debian root needs root" >&2
    exit 1
fi
tools=$(cd "$(dirname "$0")" && pwd)
tree=$(git -C "$tools" rev-parse --show-toplevel)
shared=$tree/../shared
if [ ! -d "$shared" ]; then
    echo "in-debian-root.sh: $shared is missing (the tree expects it beside the clone)" >&2
    exit 1
fi
cache=${DEBIAN_ROOT_CACHE:-/var/cache/kvarbel-roots}
aptCache=$cache/apt-$release
mkdir -p "$aptCache"

work=$(mktemp -d "${TMPDIR:-/var/tmp}/kvarbel-$release.XXXXXX")
root=$work/root
# What stays mounted under the root, as this namespace sees it.
mountsUnder() {
    awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo
}
cleanUp() {
    local status=$?
    if [ -n "$(mountsUnder)" ]; then
        # Never delete through a mount: the host's /dev is bound in there.
        echo "in-debian-root.sh: still mounted, so $work is left as it is:" >&2
        mountsUnder >&2
    elif [ "${KEEP_DEBIAN_ROOT:-}" = 1 ]; then
        echo "in-debian-root.sh: the root is kept in $root"
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanUp EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

step() {
    local name=$1 start=$SECONDS status=0
    shift
    echo "in-debian-root.sh: $release: $name"
    "$@" || status=$?
    echo "in-debian-root.sh: $release: $name took $((SECONDS - start)) s"
    return "$status"
}

copyTree() {
    # A clone of HEAD as a newcomer's clone is, with nothing uncommitted.
    mkdir -p "$root/work"
    git clone --quiet --no-local "$tree" "$root/work/weight"
    git -C "$root/work/weight" checkout --quiet --detach "$(git -C "$tree" rev-parse HEAD)"
    cp -a "$shared" "$root/work/shared"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # Hard links where the cache and the root share a file system.
    copyDebs "$aptCache" "$root/var/cache/apt/archives"
}

copyDebs() {
    local from=$1 to=$2 debs
    debs=$(find "$from" -maxdepth 1 -name '*.deb')
    [ -n "$debs" ] || return 0
    # shellcheck disable=SC2086
    cp -l -n $debs "$to" 2>/dev/null || cp -n $debs "$to"
}

step "making the root" "$tools/debian-root.sh" "$release" "$root"
step "copying the clone of $(git -C "$tree" rev-parse --short HEAD)" copyTree
status=0
step "running ${command[*]}" unshare --mount --propagation private --pid --fork --kill-child \
    "$tools/in-debian-root.sh" --inside "$root" "${command[@]}" || status=$?
copyDebs "$root/var/cache/apt/archives" "$aptCache"
if [ "$status" -ne 0 ]; then
    echo "in-debian-root.sh: $release: ${command[*]} failed with status $status" >&2
fi
exit "$status"
