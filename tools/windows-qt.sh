#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Builds Qt for 64-bit Windows from Debian's own Qt source with the MinGW-w64
# cross compiler, and prints the folder it is installed in. The result is
# kept in a cache outside the clone, keyed by Qt's version and the configure
# line, and reused while both stay the same.
#
#   tools/windows-qt.sh            build Qt (or reuse the cache), print its prefix
#   JOBS=N tools/windows-qt.sh     the same with at most N compile jobs
#   tools/windows-qt.sh --prepare  only what needs apt (packages, Qt's source),
#                                  so that the build can go on beside other apt
#                                  work; prints nothing
#
# WEIGHT_WINDOWS_QT_CACHE moves the cache (default ~/.cache/weight/windows-qt).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prepareOnly=false
[ "${1:-}" != --prepare ] || prepareOnly=true

log() { echo "windows-qt.sh: $*" >&2; }

"$here/install-packages.sh" "$here/packages/windows.txt" >&2

asRoot=()
[ "$(id -u)" -eq 0 ] || asRoot=(sudo)

# The Windows Qt must be the version of the build machine's moc, rcc and
# uic, which it uses instead of building its own.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)

toolchain=$here/mingw-w64-x86_64.cmake
configureLine=(
    -xplatform win32-g++ -qt-host-path /usr
    -release -shared -nomake tests -nomake examples
    -no-dbus -no-opengl -no-feature-vulkan
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml
    -feature-testlib
    -qt-zlib -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype -qt-pcre
    # Debian's source leaves out the tablet headers the Windows tablet
    # support is built from, and MinGW has none of its own.
    -no-feature-tabletevent
)
cmakeArgs=(
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
# The key: Qt's version, the configure line and the version of the compilers
# the toolchain file names (not where the clone is).
compilers=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
key=$( { echo "$version"; printf '%s\n' "${configureLine[@]}" "${cmakeArgs[@]}"; echo "$compilers"; } \
    | sha256sum | cut -c1-12)
cache=${WEIGHT_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/weight/windows-qt}
prefix=$cache/qt-$version-$key

# One build of a kind at a time: a second run waits for the first and then
# reuses what it made.
mkdir -p "$cache"
exec 9>"$cache/.lock-$key"
if ! flock --nonblock 9; then
    log "waiting for the build of Qt $version for Windows under way"
    flock 9
fi

if [ -f "$prefix/.complete" ]; then
    log "reusing Qt $version for Windows in $prefix"
    $prepareOnly || echo "$prefix"
    exit 0
fi

# apt-get source needs a deb-src entry; where there is none, the machine's
# own deb entries are repeated as deb-src, so the source comes from the
# same mirror and suites as the binaries.
if [ -z "$(apt-cache showsrc qt6-base 2>/dev/null)" ]; then
    log "adding deb-src entries beside the deb ones"
    srcList=/etc/apt/sources.list.d/weight-deb-src.sources
    {
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] || continue
            # Each deb822 stanza of type deb, with its type changed.
            awk 'BEGIN { RS=""; ORS="\n\n" }
                 /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/(^|\n)Enabled: *no/ {
                     sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
        done
        for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$file" ] || continue
            # One-line entries: "deb [options] uri suite components".
            sed -n -E 's/^deb(\s+\[[^]]*\])?\s+(\S+)\s+(\S+)\s+(.*)$/Types: deb-src\nURIs: \2\nSuites: \3\nComponents: \4\n/p' "$file"
        done
    } | "${asRoot[@]}" tee "$srcList" >/dev/null
    "${asRoot[@]}" apt-get update -qq
fi

work=$cache/work-$version-$key
# The source is unpacked once, with a mark when it is whole; a build that
# stopped half-way starts again from a clean build folder.
if [ ! -f "$work/source/.complete" ]; then
    rm -rf "$work"
    mkdir -p "$work/source"
    start=$SECONDS
    (cd "$work/source" && apt-get source -qq "qt6-base=$version" >&2)
    touch "$work/source/.complete"
    log "source unpacked in $((SECONDS - start)) s"
fi
$prepareOnly && exit 0
source=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' -o -type d -name 'qtbase-*' | head -n1)
log "building from $source"
rm -rf "$work/build"
mkdir -p "$work/build"

start=$SECONDS
(cd "$work/build" && "$source/configure" -prefix "$prefix" "${configureLine[@]}" -- \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${cmakeArgs[@]}") >&2
log "configured in $((SECONDS - start)) s"

start=$SECONDS
cmake --build "$work/build" --parallel "${JOBS:-$(nproc)}" >&2
log "built in $((SECONDS - start)) s"
cmake --install "$work/build" >&2
printf '%s\n' "$version" "${configureLine[@]}" "${cmakeArgs[@]}" "$compilers" >"$prefix/.complete"
rm -rf "$work"
log "Qt $version for Windows installed in $prefix"
echo "$prefix"
