#!/usr/bin/env bash
# Reads a large player data file the way the game does, beside `wc -l` on the
# same file: median times, their ratios, and the peak memory for two file
# sizes (it must not grow with the file).
#   bench/data_file.sh <build-dir>
set -euo pipefail

build="${1:?usage: bench/data_file.sh <build-dir>}"
bin="$build/bench/data_file_bench"
[ -x "$bin" ] || { echo "missing $bin: build the project first" >&2; exit 1; }
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

players=500
"$bin" generate "$work/1m" 1000000 "$players"
"$bin" generate "$work/100k" 100000 "$players"
big="$work/1m/amath.txt"

# The kind of game selected: Player 7, game 203, Ten Problem Game, Choose Formula.
kind=("Player 7" 203 0 1)
kind_quoted="'Player 7' 203 0 1"

runs=21
hyperfine -N --style none --warmup 3 --runs "$runs" --export-json "$work/times.json" \
  "wc -l $big" "$bin names $work/1m" "$bin scores $work/1m $kind_quoted" >/dev/null 2>"$work/hyperfine.err"

# Medians in milliseconds, in the order of the commands above.
mapfile -t ms < <(grep -o '"median": *[0-9.e+-]*' "$work/times.json" | awk -F': *' '{ printf "%.2f\n", $2 * 1000 }')
ratio() { awk -v a="$1" -v b="${ms[0]}" 'BEGIN { printf "%.2f", a / b }'; }
peak_kb() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1; }

echo "data file: $(wc -l <"$big") records of $players players, $(($(stat -c %s "$big") / 1000000)) MB;" \
  "selected kind: $("$bin" scores "$work/1m" "${kind[@]}")"
echo "median of $runs runs after 3 warm-ups"
printf '  %-28s %10s %9s\n' "" "median" "x wc -l"
printf '  %-28s %7s ms %9s\n' "wc -l" "${ms[0]}" "1.00"
printf '  %-28s %7s ms %9s\n' "read the player names" "${ms[1]}" "$(ratio "${ms[1]}")"
printf '  %-28s %7s ms %9s\n' "select one kind's scores" "${ms[2]}" "$(ratio "${ms[2]}")"

echo "peak resident memory (KB)"
printf '  %-28s %12s %12s\n' "" "100k records" "1M records"
printf '  %-28s %12s %12s\n' "wc -l" "$(peak_kb wc -l "$work/100k/amath.txt")" "$(peak_kb wc -l "$big")"
printf '  %-28s %12s %12s\n' "read the player names" \
  "$(peak_kb "$bin" names "$work/100k")" "$(peak_kb "$bin" names "$work/1m")"
printf '  %-28s %12s %12s\n' "select one kind's scores" \
  "$(peak_kb "$bin" scores "$work/100k" "${kind[@]}")" "$(peak_kb "$bin" scores "$work/1m" "${kind[@]}")"

if grep -q . "$work/hyperfine.err"; then
  echo "note: hyperfine saw statistical outliers: other programs were running meanwhile"
fi
