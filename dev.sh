#!/usr/bin/env bash
# One entry point for a newcomer on Debian 12:
#   ./dev.sh run          install what is missing, build, start the program
#   ./dev.sh test [asan]  install what is missing, build, run every test
# Packages are installed with apt-get as root, or through sudo.
set -euo pipefail
cd "$(dirname "$0")"

packagesFrom() {
    grep -h -v -E '^\s*(#|$)' "$@" | sort -u
}

installMissing() {
    local missing=()
    local package
    for package in $(packagesFrom "$@"); do
        if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local asRoot=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "dev.sh: these packages are missing and there is no sudo: ${missing[*]}" >&2
            exit 1
        fi
        asRoot=(sudo)
    fi
    echo "dev.sh: installing ${missing[*]}"
    "${asRoot[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${asRoot[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

configureAndBuild() {
    local preset=$1
    local extra=()
    # CI holds the tree to a warning-free build; a newcomer's build only warns.
    [ "${CI:-}" = true ] && extra+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
    cmake --preset "$preset" "${extra[@]}" >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)"
}

# The widget tests need an X server. They get one of their own, so they never
# touch the user's desktop and behave the same with or without one.
. tools/test-display.sh

case "${1:-}" in
run)
    installMissing tools/packages/run.txt
    configureAndBuild release
    exec build/release/ui/weight
    ;;
test)
    preset=${2:-default}
    installMissing tools/packages/run.txt tools/packages/test.txt
    configureAndBuild "$preset"
    trap stopTestDisplay EXIT
    startTestDisplay dev.sh
    export QT_QPA_PLATFORM=xcb
    # A session bus of our own, with the accessibility bus started on it and
    # Qt's bridge kept on, as when a screen reader runs; all of it ends with
    # the session.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    dbus-run-session -- sh -c '
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 || true
        exec ctest --preset "$0" --parallel "$(nproc)"' "$preset"
    ;;
*)
    echo "usage: $0 run | test [default|asan|release]" >&2
    exit 2
    ;;
esac
