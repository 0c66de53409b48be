#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# One entry point for a newcomer on Debian 12 or 13:
#   ./dev.sh run          install what is missing, build, start the program
#   ./dev.sh test [asan]  install what is missing, build, run every test
#   ./dev.sh test PRESET CTEST-ARGUMENT...   the same, ctest with these (-L core)
#   ./dev.sh build [PRESET]   install what is missing and build, no tests
# Packages are installed with apt-get as root, or through sudo.
set -euo pipefail
cd "$(dirname "$0")"

# With CI=true the presets turn warnings into errors; a newcomer's build
# only warns. The build's compile commands are linked at the top for editors
# and clang-tidy.
configureAndBuild() {
    local preset=$1
    cmake --preset "$preset" >/dev/null
    ln -sfn "build/$preset/compile_commands.json" compile_commands.json
    cmake --build --preset "$preset" --parallel "$(nproc)"
}

case "${1:-}" in
run)
    tools/install-packages.sh tools/packages/run.txt
    configureAndBuild release
    exec build/release/ui/weight
    ;;
build)
    tools/install-packages.sh tools/packages/run.txt tools/packages/test.txt
    configureAndBuild "${2:-default}"
    ;;
test)
    preset=${2:-default}
    tools/install-packages.sh tools/packages/run.txt tools/packages/test.txt
    configureAndBuild "$preset"
    # The tests get an X server and a session bus of their own, so they never
    # touch the user's desktop and give the same verdict with or without one.
    exec tools/with-test-session.sh ctest --preset "$preset" --parallel "$(nproc)" "${@:3}"
    ;;
*)
    echo "usage: $0 run | build [PRESET] | test [default|asan [CTEST-ARGUMENT...]]" >&2
    exit 2
    ;;
esac
