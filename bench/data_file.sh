#!/usr/bin/env bash
# Reads a large player data file the way the game does, beside `wc -l` on the
# same file: the names read at start-up, a known player's sign-in and the
# score summary's load (both through their screens), and the scores of one
# kind alone. Median times, their ratios, and the peak memory for two file
# sizes (it must not grow with the file). The large file has 1,000,000
# records unless told; 20000000 makes the 1 GB file of a school's server.
#   bench/data_file.sh <build-dir> [records] [rounds]
#
# The machines are shared: the commands take turns, one run of each per
# round, so that a busy spell slows them all alike and the ratios hold.
set -euo pipefail

build="${1:?usage: bench/data_file.sh <build-dir> [records] [rounds]}"
records="${2:-1000000}"
bin="$build/bench/data_file_bench"
[ -x "$bin" ] || { echo "missing $bin: build the project first" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { echo "missing /usr/bin/time" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

players=500
"$bin" generate "$work/1m" "$records" "$players"
"$bin" generate "$work/100k" 100000 "$players"
big="$work/1m/amath.txt"

# The kind of game selected: Player 7, game 203, Ten Problem Game, Choose Formula.
kind=("Player 7" 203 0 1)

# The names are read in parts at once, one a processor thread; the row
# marked "one pass" reads them in one, to compare.
labels=("wc -l" "read the player names" "sign in a known player" "open the score summary"
        "select one kind's scores" "read the names, one pass")
# run <index> <folder> [wrapper...]: the command of that label on the file
# in <folder>, run by the wrapper when one is given
run() {
  local i="$1" dir="$2"
  shift 2
  case "$i" in
    0) "$@" wc -l "$dir/amath.txt" ;;
    1) "$@" "$bin" names "$dir" ;;
    2) "$@" "$bin" sign_in "$dir" "${kind[0]}" ;;
    3) "$@" "$bin" summary "$dir" "${kind[@]}" ;;
    4) "$@" "$bin" scores "$dir" "${kind[@]}" ;;
    5) "$@" "$bin" names "$dir" 1 ;;
  esac
}

warmups=3
runs="${3:-21}"
: >"$work/times"
for ((round = 0; round < warmups + runs; round++)); do
  for i in "${!labels[@]}"; do
    start=$EPOCHREALTIME
    run "$i" "$work/1m" >/dev/null
    end=$EPOCHREALTIME
    ((round < warmups)) || echo "$i $((10#${end/./} - 10#${start/./}))" >>"$work/times"
  done
done

# Median in milliseconds of the runs of command $1.
median_ms() {
  awk -v i="$1" '$1 == i { print $2 }' "$work/times" | sort -n |
    awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] / 1000 }'
}
peak_kb() { run "$1" "$2" /usr/bin/time -f '%M' 2>&1 >/dev/null | tail -n 1; }

echo "data file: $(wc -l <"$big") records of $players players, $(($(stat -c %s "$big") / 1000000)) MB;" \
  "selected kind: $("$bin" scores "$work/1m" "${kind[@]}"); ${kind[0]} $("$bin" sign_in "$work/1m" "${kind[0]}")"
echo "median of $runs rounds after $warmups warm-ups, the commands taking turns; $(nproc) processor threads;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
base="$(median_ms 0)"
printf '  %-28s %10s %9s\n' "" "median" "x wc -l"
for i in "${!labels[@]}"; do
  m="$(median_ms "$i")"
  printf '  %-28s %7s ms %9s\n' "${labels[$i]}" "$m" "$(awk -v a="$m" -v b="$base" 'BEGIN { printf "%.2f", a / b }')"
done

echo "peak resident memory (KB)"
printf '  %-28s %12s %12s\n' "" "100k records" "$records records"
for i in "${!labels[@]}"; do
  printf '  %-28s %12s %12s\n' "${labels[$i]}" "$(peak_kb "$i" "$work/100k")" "$(peak_kb "$i" "$work/1m")"
done
