#!/usr/bin/env bash
# Start-up benchmark: time from spawn to the board's window being mapped,
# peak resident memory, and CPU while the board idles with its clocks
# running, beside a bare Qt window program measured the same way.
# Usage: bench/startup.sh <build-dir> [runs] [idle-seconds]
set -euo pipefail
build="$(cd "${1:?build folder}" && pwd)"
runs="${2:-7}"
idle="${3:-10}"
work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

display=":$((100 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

measure() {  # name program: prints the medians
    local name="$1" prog="$2" out="$work/$1.txt"
    : >"$out"
    for _ in $(seq "$runs"); do
        (cd "$work" && "$build/bench/startup_probe" "$idle" "$prog") >>"$out" 2>/dev/null
    done
    local map rss cpu
    map=$(cut -d' ' -f1 "$out" | median)
    rss=$(cut -d' ' -f2 "$out" | median)
    cpu=$(cut -d' ' -f3 "$out" | median)
    echo "$map $rss $cpu"
}

# One warm-up start of each so that both read from a warm disk cache.
(cd "$work" && "$build/bench/startup_probe" 0.1 "$build/bench/bare-qt-window" >/dev/null 2>&1) || true
(cd "$work" && "$build/bench/startup_probe" 0.1 "$build/algebra-duomara" >/dev/null 2>&1) || true

read -r bare_map bare_rss bare_cpu < <(measure bare "$build/bench/bare-qt-window")
read -r game_map game_rss game_cpu < <(measure game "$build/algebra-duomara")

printf '%-18s %14s %16s %18s\n' program "mapped (ms)" "peak RSS (KiB)" "idle CPU (%)"
printf '%-18s %14s %16s %18s\n' bare-qt-window "$bare_map" "$bare_rss" "$bare_cpu"
printf '%-18s %14s %16s %18s\n' algebra-duomara "$game_map" "$game_rss" "$game_cpu"
awk -v gm="$game_map" -v bm="$bare_map" -v gr="$game_rss" -v br="$bare_rss" -v gc="$game_cpu" 'BEGIN {
    printf "ratios: mapped %.2f (target <= 1.2), peak memory %.2f (target <= 1.3); idle CPU %.2f %% (target < 0.5 %%)\n",
        gm / bm, gr / br, gc
}'
echo "medians of $runs runs each, ${idle} s idle"
