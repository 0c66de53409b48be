#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and fuzzes each for a bounded time.
#
#   fuzz/run.sh [seconds]    seconds per fuzzer, default 60
#
# Each fuzzer starts from a scratch copy of its seeds in fuzz/corpus/ (the
# repository is never written), spends three quarters of the time on short
# texts and the rest on texts up to 4 KiB. Any finding (a wrong answer, a
# sanitizer report, an input taking over a second) makes the script exit
# non-zero and print the saved input and the command that replays it.
#
# It installs the Debian packages it needs (tools/packages/ci-fuzz.txt) when
# they are missing, as root or through sudo, and builds the fuzz preset.
# Environment: FUZZ_BUILD_DIR (default build/fuzz), FUZZ_WORK_DIR (default a
# fresh temporary directory, removed when nothing was found), FUZZ_JOBS
# (parallel fuzzing processes, default 1).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 2 ]; then
    echo "usage: $0 [seconds per fuzzer, at least 2]" >&2
    exit 2
fi
jobs=${FUZZ_JOBS:-1}
buildDir=${FUZZ_BUILD_DIR:-build/fuzz}

# clang with libFuzzer, as the fuzz preset names it, and llvm-symbolizer for
# readable stack traces in the reports.
tools/install-packages.sh tools/packages/run.txt tools/packages/ci-fuzz.txt
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer

cmake --preset fuzz -B "$buildDir" >/dev/null
cmake --build "$buildDir" --target fuzzers --parallel "$(nproc)"
buildDir=$(cd "$buildDir" && pwd)

if [ -n "${FUZZ_WORK_DIR:-}" ]; then
    workDir=$FUZZ_WORK_DIR
    keepWorkDir=true
    mkdir -p "$workDir"
else
    workDir=$(mktemp -d "${TMPDIR:-/tmp}/weight-fuzz.XXXXXX")
    keepWorkDir=false
fi
workDir=$(cd "$workDir" && pwd)

# The fuzzers print a line per new input; the full log goes to a file and
# only the summary to the terminal.
fuzzPhase() {
    local fuzzer=$1 phase=$2 time=$3
    shift 3
    local binary=$buildDir/fuzz/$fuzzer dir=$workDir/$fuzzer
    local log=$dir/$phase.log
    local parallel=()
    [ "$jobs" -gt 1 ] && parallel=(-fork="$jobs")
    echo "== $fuzzer, $phase texts, ${time}s"
    local status=0
    "$binary" "$dir/corpus" -max_total_time="$time" -timeout=1 -rss_limit_mb=2048 \
        -dict=fuzz/numbers.dict -print_final_stats=1 -artifact_prefix="$dir/findings/" \
        "${parallel[@]}" "$@" </dev/null >"$log" 2>&1 || status=$?
    {
        grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' \
            "$log" || true
        # With -fork the children report instead; the last line sums them up.
        grep -E '^#[0-9]+: cov:' "$log" | tail -n 1 || true
    } | sed 's/^/   /'
    if [ "$status" -ne 0 ] || [ -n "$(ls -A "$dir/findings")" ]; then
        echo "!! $fuzzer found a fault (exit status $status); full log: $log"
        # From the first report (a mismatch, a sanitizer error, a timeout)
        # through the stack trace to the line naming the saved input.
        local report
        report=$(sed -n '/MISMATCH with the reference model\|ERROR: \|runtime error: \|ALARM: /,$p' \
            "$log" | head -n 40)
        grep -q 'Test unit written to' <<<"$report" ||
            report+=$'\n'$(grep -h 'Test unit written to' "$log" || true)
        sed 's/^/   /' <<<"$report"
        return 1
    fi
}

# The fuzzers and the length of each one's short texts, as
# fuzz/CMakeLists.txt lists them.
failed=()
while read -r fuzzer shortLength; do
    dir=$workDir/$fuzzer
    mkdir -p "$dir/corpus" "$dir/findings"
    cp -R "fuzz/corpus/$fuzzer/." "$dir/corpus/"
    shortTime=$((seconds * 3 / 4))
    longTime=$((seconds - shortTime))
    if ! fuzzPhase "$fuzzer" short "$shortTime" -max_len="$shortLength" ||
        ! fuzzPhase "$fuzzer" long "$longTime" -max_len=4096 -len_control=0; then
        failed+=("$fuzzer")
    fi
done <"$buildDir/fuzz/fuzzers.txt"

if [ ${#failed[@]} -ne 0 ]; then
    echo
    echo "fuzz/run.sh: findings in ${failed[*]}. Replay each saved input with:"
    for fuzzer in "${failed[@]}"; do
        for input in "$workDir/$fuzzer/findings"/*; do
            [ -e "$input" ] && echo "   $buildDir/fuzz/$fuzzer $input"
        done
    done
    echo "(work directory kept: $workDir)"
    exit 1
fi
echo "fuzz/run.sh: no findings in $((seconds * 2)) seconds of fuzzing"
[ "$keepWorkDir" = true ] || rm -rf "$workDir"
