#!/usr/bin/env bash
# The class overview and the report over a large data file, beside `wc -l`
# on the same file: every record handed over and nothing done with it (the
# reading both share), the overview as its window fills it, the report
# through the core alone and through the program itself (which loads no Qt
# for it). Median times, their ratios, and the peak memory for two file
# sizes (it must not grow with the file).
# Then the progress chart of 10,000 games, drawn offscreen.
#   bench/progress.sh <build-dir>
#
# The commands take turns, one run of each per round, so that a busy spell
# slows them all alike and the ratios hold.
set -euo pipefail

build="${1:?usage: bench/progress.sh <build-dir>}"
gen="$build/bench/data_file_bench"
bin="$build/bench/progress_bench"
game="$build/algebra-duomara"
for f in "$gen" "$bin" "$game" "$build/bench/chart_bench"; do
  [ -x "$f" ] || { echo "missing $f: build the project first" >&2; exit 1; }
done
command -v /usr/bin/time >/dev/null || { echo "missing /usr/bin/time" >&2; exit 1; }

# The report needs no display: without one, nothing can even try a window.
# (Unset here once, not with env at every run, which would time env too.)
unset DISPLAY WAYLAND_DISPLAY

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

players=500
"$gen" generate "$work/1m" 1000000 "$players"
"$gen" generate "$work/100k" 100000 "$players"
big="$work/1m/amath.txt"

# The overview and the report read the file in parts at once, one a
# processor thread; the rows marked "one pass" read it in one, to compare.
parts="$(nproc)"
labels=("wc -l" "records only, one pass" "records only, in parts" "class overview, one pass" "class overview"
        "report (core)" "report (program)")
run() {
  local i="$1" dir="$2"
  shift 2
  case "$i" in
    0) "$@" wc -l "$dir/amath.txt" ;;
    1) "$@" "$bin" records "$dir" ;;
    2) "$@" "$bin" records "$dir" "$parts" ;;
    3) "$@" "$bin" overview "$dir" 1 ;;
    4) "$@" "$bin" overview "$dir" ;;
    5) "$@" "$bin" report "$dir" ;;
    6) "$@" "$game" --report --data-dir "$dir" ;;
  esac
}

warmups=3
runs=21
: >"$work/times"
for ((round = 0; round < warmups + runs; round++)); do
  for i in "${!labels[@]}"; do
    start=$EPOCHREALTIME
    run "$i" "$work/1m" >/dev/null
    end=$EPOCHREALTIME
    ((round < warmups)) || echo "$i $((10#${end/./} - 10#${start/./}))" >>"$work/times"
  done
done

median_ms() {
  awk -v i="$1" '$1 == i { print $2 }' "$work/times" | sort -n |
    awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] / 1000 }'
}
peak_kb() { run "$1" "$2" /usr/bin/time -f '%M' 2>&1 >/dev/null | tail -n 1; }

echo "data file: $(wc -l <"$big") records of $players players, $(($(stat -c %s "$big") / 1000000)) MB;" \
  "overview: $("$bin" overview "$work/1m"), report: $(($("$game" --report --data-dir "$work/1m" | wc -l) - 1)) rows"
echo "median of $runs rounds after $warmups warm-ups, the commands taking turns; $parts processor threads;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
base="$(median_ms 0)"
printf '  %-26s %10s %9s\n' "" "median" "x wc -l"
for i in "${!labels[@]}"; do
  m="$(median_ms "$i")"
  printf '  %-26s %7s ms %9s\n' "${labels[$i]}" "$m" "$(awk -v a="$m" -v b="$base" 'BEGIN { printf "%.2f", a / b }')"
done

echo "on this machine: $("$bin" pages)"
echo "peak resident memory (KB)"
printf '  %-26s %12s %12s %10s\n' "" "100k records" "1M records" "growth"
for i in "${!labels[@]}"; do
  small="$(peak_kb "$i" "$work/100k")"
  large="$(peak_kb "$i" "$work/1m")"
  printf '  %-26s %12s %12s %10s\n' "${labels[$i]}" "$small" "$large" "$((large - small))"
done

XDG_RUNTIME_DIR="$work" "$build/bench/chart_bench" 10000 21 2>/dev/null
