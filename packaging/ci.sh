#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Builds the Debian package and proves that it is what a desktop expects:
# the validators and lintian are clean, the files land where the desktop
# looks for them, and the installed program opens its window through its
# desktop entry. With CI=true and run as root, it also installs the package
# for real with apt, runs it, and removes it again.
#
#   packaging/ci.sh [build-dir]
#
# build-dir holds a Release configuration of the project; without one the
# script builds the package preset in build/package. It installs the Debian
# packages it needs (tools/packages/ci-packaging.txt) when they are missing,
# as root or through sudo. Uses $DISPLAY when set, otherwise starts an Xvfb
# of its own. Everything it starts is stopped on exit.
set -euo pipefail
exec </dev/null
cd "$(dirname "$0")/.."

tools/install-packages.sh tools/packages/run.txt tools/packages/ci-packaging.txt

caption=Кварбел
build=${1:-build/package}

say() { printf '== %s\n' "$*"; }
fail() {
    printf 'packaging/ci.sh: %s\n' "$*" >&2
    exit 1
}

work=$(mktemp -d)
app_pid=
apt_installed=
cleanup() {
    if [[ -n $app_pid ]]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    stopTestDisplay
    if [[ -n $apt_installed ]]; then
        apt-get remove -y -q weight >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
. tools/test-display.sh
trap cleanup EXIT

# --- build -----------------------------------------------------------------
if [[ $build == build/package ]]; then
    say "configuring the package preset"
    cmake --preset package >/dev/null
fi
[[ -f $build/CMakeCache.txt ]] || fail "$build is not a configured build"
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
build_type=$(cached CMAKE_BUILD_TYPE)
[[ $build_type == Release ]] || fail "$build is a '$build_type' build; the package is made from a Release build"
version=$(cached CMAKE_PROJECT_VERSION)
[[ -n $version ]] || fail "no project version in $build/CMakeCache.txt"
app_id=$(cached WEIGHT_APP_ID)
[[ -n $app_id ]] || fail "no app id in $build/CMakeCache.txt"

say "building $build"
cmake --build "$build"

say "cpack -G DEB"
rm -f "$build"/deb/weight_*.deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/deb"
deb=$build/deb/weight_${version}_amd64.deb
[[ -f $deb ]] || fail "cpack made no $deb"
deb=$(realpath "$deb")

# --- the package's control data ---------------------------------------------
say "control data"
dpkg-deb --info "$deb"
[[ $(dpkg-deb --field "$deb" Version) == "$version" ]] || fail "package version is not $version"
depends=$(dpkg-deb --field "$deb" Depends)
# qt6-base-abi: the one Qt version whose private API the program calls, as
# dpkg-shlibdeps finds from Qt's symbols.
for needed in fonts-liberation2 libqt6widgets6 libc6 qt6-base-abi; do
    [[ ",$depends," =~ [,\ ]${needed}[\ ,\(] ]] || fail "Depends lacks $needed: $depends"
done
[[ $(dpkg-deb --field "$deb" Recommends) == qt6-wayland ]] || fail "Recommends is not qt6-wayland"

say "lintian"
# Errors fail the run; warnings and the rest are shown for whoever reads it.
lintian --fail-on error --display-info "$deb"

# --- unpacked into a throw-away root ----------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"

say "installed files"
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
for path in \
    usr/bin/weight \
    "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" \
    "usr/share/icons/hicolor/32x32/apps/$app_id.png" \
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    usr/share/doc/weight/copyright \
    usr/share/man/man1/weight.1.gz; do
    [[ -f $root/$path ]] || fail "missing /$path"
    echo "/$path"
done
[[ -x $root/usr/bin/weight ]] || fail "/usr/bin/weight is not executable"
file "$root/usr/bin/weight" | grep -q ', stripped' || fail "/usr/bin/weight is not stripped"
file "$root/usr/share/icons/hicolor/32x32/apps/$app_id.png" | grep -q '32 x 32' ||
    fail "the 32x32 icon is not 32 x 32"

say "desktop-file-validate"
# It exits 0 on warnings, so any line of output counts as a failure; hints
# (not errors or warnings) are let through.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
if grep -E ': (error|warning):' <<<"$report"; then
    fail "desktop-file-validate is not clean"
fi
if [[ -n $report ]]; then echo "$report"; fi

say "appstreamcli validate"
packaging/validate-metainfo.sh validate "$metainfo"
# The tree check also ties the metadata to the desktop entry it launches.
packaging/validate-metainfo.sh validate-tree "$root"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# The entry names the program, icon and window class the desktop will use.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Name) == "$caption" ]] || fail "desktop Name is not $caption"
[[ $(entry Icon) == "$app_id" ]] || fail "desktop Icon is not $app_id"
exec_line=$(entry Exec)
wm_class=$(entry StartupWMClass)

# --- the installed program on a display ----------------------------------------
if [[ -z ${DISPLAY:-} ]]; then
    say "starting Xvfb"
    startTestDisplay packaging/ci.sh
fi

# Starts a command line, waits for the main window, checks its class, and
# closes the program again.
show_window() {
    local what=$1
    shift
    "$@" &
    app_pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) ||
        fail "$what: no window named $caption appeared"
    local class
    class=$(xprop -id "$window" WM_CLASS)
    echo "$what: window $window, $class"
    [[ $class == *"\"$wm_class\""* ]] || fail "$what: WM_CLASS is not $wm_class, so StartupWMClass does not match"
    kill -0 "$app_pid" 2>/dev/null || fail "$what: the program died"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

say "starting the unpacked program through its desktop entry (DISPLAY=$DISPLAY)"
# Exec has no field codes; run it as a launcher would, with the unpacked
# bin directory first on PATH.
[[ $exec_line != *%* ]] || fail "unexpected field code in Exec=$exec_line"
read -r -a exec_words <<<"$exec_line"
show_window "unpacked" env PATH="$root/usr/bin:$PATH" "${exec_words[@]}"

# --- a real installation, where it may change the machine -------------------
if [[ ${CI:-} == true && $(id -u) == 0 ]]; then
    say "apt-get install $deb"
    export DEBIAN_FRONTEND=noninteractive
    apt_installed=yes
    apt-get install -y -q "$deb"
    listed=$(dpkg -L weight)
    for path in \
        /usr/bin/weight \
        "/usr/share/applications/$app_id.desktop" \
        "/usr/share/metainfo/$app_id.metainfo.xml" \
        "/usr/share/icons/hicolor/32x32/apps/$app_id.png" \
        "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
        grep -qxF "$path" <<<"$listed" || fail "dpkg -L weight lacks $path"
        [[ -f $path ]] || fail "$path was not installed"
    done
    show_window "installed" /usr/bin/weight

    say "apt-get remove weight"
    apt-get remove -y -q weight
    apt_installed=
    status=$(dpkg-query -W -f='${db:Status-Status}' weight 2>/dev/null || true)
    [[ -z $status || $status == not-installed ]] || fail "weight is still '$status' after removal"
    while read -r path; do
        [[ -d $path || ! -e $path ]] || fail "$path is left after removal"
    done <<<"$listed"
else
    say "skipping the real apt install (needs CI=true and root)"
fi

say "package OK: $deb"
