#!/usr/bin/env bash
# Start-up benchmark: time from spawn to the first window (the title) being
# mapped, peak resident memory, CPU during the title's animation, and CPU
# while the screen after it (sign-in) waits, beside a bare Qt window program
# measured the same way.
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
    local name="$1" prog="$2" settle="$3" out="$work/$1.txt"
    : >"$out"
    for _ in $(seq "$runs"); do
        (cd "$work" && DUO_SETTLE_SECONDS="$settle" "$build/bench/startup_probe" "$idle" "$prog") >>"$out" 2>/dev/null
    done
    local map rss cpu busy
    map=$(cut -d' ' -f1 "$out" | median)
    rss=$(cut -d' ' -f2 "$out" | median)
    cpu=$(cut -d' ' -f3 "$out" | median)
    busy=$(cut -d' ' -f4 "$out" | median)
    echo "$map $rss $cpu $busy"
}

# One warm-up start of each so that both read from a warm disk cache.
(cd "$work" && "$build/bench/startup_probe" 0.1 "$build/bench/bare-qt-window" >/dev/null 2>&1) || true
(cd "$work" && "$build/bench/startup_probe" 0.1 "$build/algebra-duomara" >/dev/null 2>&1) || true

# The title animates for 7.3 s; the idle is measured after it.
read -r bare_map bare_rss bare_cpu _ < <(measure bare "$build/bench/bare-qt-window" 0)
read -r game_map game_rss game_cpu title_cpu < <(measure game "$build/algebra-duomara" 8)

printf '%-18s %14s %16s %18s\n' program "mapped (ms)" "peak RSS (KiB)" "idle CPU (%)"
printf '%-18s %14s %16s %18s\n' bare-qt-window "$bare_map" "$bare_rss" "$bare_cpu"
printf '%-18s %14s %16s %18s\n' algebra-duomara "$game_map" "$game_rss" "$game_cpu"
awk -v gm="$game_map" -v bm="$bare_map" -v gr="$game_rss" -v br="$bare_rss" -v gc="$game_cpu" 'BEGIN {
    printf "ratios: mapped %.2f (target <= 1.2), peak memory %.2f (target <= 1.3); idle CPU %.2f %% (target < 0.5 %%)\n",
        gm / bm, gr / br, gc
}'
echo "title animation (first 8 s): ${title_cpu} % CPU"
echo "medians of $runs runs each, ${idle} s idle (the game's after its title)"
