#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Runs every benchmark and prints the figures bench/README.md quotes:
#   bench/run.sh            the full run (a few minutes)
#   bench/run.sh --smoke    a few iterations of each, to keep them working (CI)
# Both with a session bus of their own and a 10 MiB paste at the end.
# Options: --runs N (start-ups of each program, default 40), --clicks N (OK
# presses timed per click run, default 500), --build-dir DIR (default
# build/bench, where the bench preset builds).
# Nothing is enforced: the script fails only when a benchmark cannot run.
set -euo pipefail

source=$(cd "$(dirname "$0")/.." && pwd)
build=$source/build/bench
runs=40
clicks=500
clickRuns=3
rssRuns=5
smoke=false

while [ $# -gt 0 ]; do
    case $1 in
    --smoke) smoke=true ;;
    --runs) runs=$2; shift ;;
    --clicks) clicks=$2; shift ;;
    --build-dir) build=$2; shift ;;
    *)
        echo "usage: $0 [--smoke] [--runs N] [--clicks N] [--build-dir DIR]" >&2
        exit 2
        ;;
    esac
    shift
done
if $smoke; then
    runs=3
    clicks=20
    clickRuns=1
    rssRuns=1
fi

# What the benchmarks need: Google Benchmark, callgrind, GNU time and Xvfb
# (tools/packages/ci-bench.txt), installed as root or through sudo.
"$source/tools/install-packages.sh" "$source/tools/packages/run.txt" \
    "$source/tools/packages/ci-bench.txt"

# ---- Build: the bench preset (Release, benchmarks only) -------------------
targets=(assessment_bench startup_floor weight_firstframe weight_paste clipboard_owner)
cmake -S "$source" --preset bench -B "$build" >/dev/null
# Quiet when it works; the whole log when it does not.
if ! buildLog=$(cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}" 2>&1); then
    printf '%s\n' "$buildLog" >&2
    echo "run.sh: the build failed" >&2
    exit 1
fi
bin=$build/bench
for target in "${targets[@]}"; do
    if [ ! -x "$bin/$target" ]; then
        echo "run.sh: $bin/$target was not built (see the bench: lines of cmake)" >&2
        exit 1
    fi
done

work=$(mktemp -d)

# ---- One display for every run, and nothing of the user's session ---------
. "$source/tools/test-display.sh"
busPid=
cleanUp() {
    [ -n "$busPid" ] && kill "$busPid" 2>/dev/null
    stopTestDisplay
    rm -rf "$work"
}
trap cleanUp EXIT
startTestDisplay run.sh
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# A session bus of its own that answers, as every desktop has: the program
# asks it once before Qt starts, and Qt's accessibility bridge in both
# programs connects to it. No screen reader runs.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$work/bus-address" 4>"$work/bus-pid"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
busPid=$(head -n 1 "$work/bus-pid")
export DBUS_SESSION_BUS_ADDRESS
export LC_ALL=C.UTF-8

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
# The profile's top entries by inclusive cost, without the frames every
# profile shares (start-up code, the event loop, event delivery) and without
# unnamed addresses, so what is left says where the instructions went.
topEntries() {
    callgrind_annotate --inclusive=yes "$1" 2>/dev/null | sed -n '/file:function/,$p' | sed '1,2d' |
        grep -v -E '\?\?\?:0x|below main|libc_start|ld-linux|_dl_start|dl_main|g_main_context|QEventLoop|EventDispatcher|::exec\(|notify|sendEvent|sendSpontaneousEvent|sendPostedEvents|placeMetaCall|QObject::event|SlotObject|:main |_FUN\(|RunProgram|TimedRound|PROGRAM TOTALS' |
        sed -n "1,${2}s/^/   /p" | cut -c1-150
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "met" : "MISSED") }'; }

echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"

# ---- 1. The assessment against its floor ----------------------------------
echo
echo "== assessment (Google Benchmark)"
if $smoke; then
    "$bin/assessment_bench" --benchmark_min_time=0.001
else
    "$bin/assessment_bench" --benchmark_min_time=0.2 --benchmark_repetitions=10 \
        --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true
fi

# The same work counted in instructions, which a busy machine cannot blur.
mkdir "$work/assessment"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/assessment/cg" \
    "$bin/assessment_bench" --instructions >/dev/null 2>&1
echo
echo "  instructions per pair of texts (callgrind), target <= 1.50x"
for ((n = 1; n <= 12; n++)); do
    awk '/^desc: Trigger: Client Request:/ { name = $5; split($6, p, "="); pairs = p[2] }
         /^totals:/ { if (name != "") printf "%s %.1f\n", name, $2 / pairs }' "$work/assessment/cg.$n"
done | awk '{ ir[$1] = $2; order[NR] = $1 }
    END {
        for (i = 1; i <= NR; i++) {
            name = order[i]
            if (name ~ /\.floor\//) continue
            floor = name; sub(/\//, ".floor/", floor)
            r = ir[name] / ir[floor]
            printf "  %-28s %9.1f %9.1f %7.2fx%s\n", name, ir[name], ir[floor], r, (r <= 1.5 ? "" : "   MISSED")
        }
    }'

# ---- 2. Start-up: time to the first painted frame -------------------------
# Microseconds from just before the launch to the end of the first frame's
# flush, as printed by the program itself.
firstFrame() {
    local start stamp
    start=${EPOCHREALTIME/[.,]/}
    stamp=$("$bin/$1" | awk '/^first-frame-epoch-us/ { print $2 }')
    if [ -z "$stamp" ]; then
        echo "run.sh: $1 ended without a first frame" >&2
        exit 1
    fi
    echo $((stamp - start))
}

echo
echo "== start-up, $runs runs of each, interleaved"
firstFrame startup_floor >/dev/null # warm the caches (fonts, files) for both
firstFrame weight_firstframe >/dev/null
: >"$work/floor.us"
: >"$work/weight.us"
for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then
        firstFrame weight_firstframe >>"$work/weight.us"
        firstFrame startup_floor >>"$work/floor.us"
    else
        firstFrame startup_floor >>"$work/floor.us"
        firstFrame weight_firstframe >>"$work/weight.us"
    fi
done
floorUs=$(median <"$work/floor.us")
weightUs=$(median <"$work/weight.us")
timeRatio=$(ratio "$weightUs" "$floorUs")

peakRss() {
    /usr/bin/time -v "$bin/$1" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
}
: >"$work/floor.rss"
: >"$work/weight.rss"
for ((i = 0; i < rssRuns; i++)); do
    peakRss startup_floor >>"$work/floor.rss"
    peakRss weight_firstframe >>"$work/weight.rss"
done
floorRss=$(median <"$work/floor.rss")
weightRss=$(median <"$work/weight.rss")
rssExtra=$((weightRss - floorRss))

# Instructions up to the first frame: callgrind writes a profile when the
# program reaches FirstFrameShown (<file>.1) and another at exit (<file>).
instructions() {
    valgrind --tool=callgrind --dump-before='*FirstFrameShown*' \
        --callgrind-out-file="$work/$1.cg" "$bin/$1" >/dev/null 2>&1
    awk '/^totals:/ { print $2 }' "$work/$1.cg.1"
}
floorIr=$(instructions startup_floor)
weightIr=$(instructions weight_firstframe)
irRatio=$(ratio "$weightIr" "$floorIr")

printf '  %-26s %12s %12s %9s  %s\n' "" floor weight ratio target
printf '  %-26s %12.1f %12.1f %9s  <= 1.05x: %s\n' "first frame, median ms" \
    "$(ratio "$floorUs" 1000)" "$(ratio "$weightUs" 1000)" "${timeRatio}x" \
    "$(verdict "$timeRatio" 1.05)"
printf '  %-26s %12s %12s %9s  <= 1.05x: %s\n' "instructions to 1st frame" \
    "$floorIr" "$weightIr" "${irRatio}x" "$(verdict "$irRatio" 1.05)"
printf '  %-26s %12s %12s %9s  <= +2048 KiB: %s\n' "peak RSS, KiB" \
    "$floorRss" "$weightRss" "+$rssExtra" "$( ((rssExtra <= 2048)) && echo met || echo MISSED)"

if ! $smoke; then
    for program in startup_floor weight_firstframe; do
        echo
        echo "  callgrind, $program, to the first frame: top entries, inclusive"
        topEntries "$work/$program.cg.1" 25
    done
fi

# ---- 3. The OK press to the panel's repaint -------------------------------
clickRun() {
    "$bin/$1" --click "$clicks" | awk '/^update-to-repaint-us/ { print $5 }'
}
echo
echo "== OK press to verdict repaint, $clickRuns x $clicks rounds"
: >"$work/floor.click"
: >"$work/weight.click"
for ((i = 0; i < clickRuns; i++)); do
    clickRun startup_floor >>"$work/floor.click"
    clickRun weight_firstframe >>"$work/weight.click"
done
floorClick=$(median <"$work/floor.click")
weightClick=$(median <"$work/weight.click")

# Instructions of the timed rounds alone, per round.
clickInstructions() {
    valgrind --tool=callgrind --collect-atstart=no \
        --callgrind-out-file="$work/$1.click.cg" "$bin/$1" --click "$clicks" >/dev/null 2>&1
    awk -v n="$clicks" '/^totals:/ { printf "%.0f", $2 / n }' "$work/$1.click.cg"
}
floorClickIr=$(clickInstructions startup_floor)
weightClickIr=$(clickInstructions weight_firstframe)

printf '  %-34s %12s %12s %9s\n' "" "bare label" "OK press" ratio
printf '  %-34s %12.1f %12.1f %9s\n' "update to repaint, median us" "$floorClick" "$weightClick" \
    "$(ratio "$weightClick" "$floorClick")x"
printf '  %-34s %12s %12s %9s\n' "instructions per round" "$floorClickIr" "$weightClickIr" \
    "$(ratio "$weightClickIr" "$floorClickIr")x"

if ! $smoke; then
    echo
    for program in startup_floor weight_firstframe; do
        echo
        echo "  callgrind, $program, the timed rounds: top entries, inclusive"
        topEntries "$work/$program.click.cg" 25
    done
fi

# ---- 4. A paste of 10 MiB, left idle, then OK ------------------------------
# From another program's clipboard, through the X server, into the weight
# field; the window then sits idle past the caret's blinking, and OK shows
# the error box for the pasted digits.
echo
echo "== paste of 10 MiB into the weight field, idle, then OK"
coproc OWNER { exec "$bin/clipboard_owner" 10; }
read -r _ <&"${OWNER[0]}"
pasteFigures=$("$bin/weight_paste")
kill "$OWNER_PID" 2>/dev/null || true
wait "$OWNER_PID" 2>/dev/null || true
printf '%s\n' "$pasteFigures" | sed 's/^/  /'
printf '%s\n' "$pasteFigures" | awk '
    /^idle-cpu-percent/ { cpu = $2 }
    /^ok-to-box-ms/ { ok = $2 }
    /^peak-rss-kib/ { peak = $2 }
    END {
        printf "  idle CPU %s %% (target 0: %s); OK to box %s ms (target <= 1000: %s); peak %d MiB, %.1fx the paste (target about 10x)\n",
            cpu, (cpu + 0 < 0.5 ? "met" : "MISSED"), ok, (ok + 0 <= 1000 ? "met" : "MISSED"),
            peak / 1024, peak / 10240
    }'
