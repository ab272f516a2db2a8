#!/usr/bin/env bash
# Reads a large player data file the way the game does, beside `wc -l` on the
# same file, each command held to one processor (taskset -c 0): the names
# the sign-in list shows, a known player's sign-in and the score summary's
# load (both through their screens), the class overview as its window fills
# it, and the report through the program itself, which loads no Qt for it;
# and every record handed over with nothing done with it, the reading they
# all share. Median times, their ratios to `wc -l`, and the peak memory for
# two file sizes (it must not grow with the file). The large file has
# 1,000,000 records of 500 players unless told.
#   bench/data_file.sh <build-dir> [records] [rounds]
set -euo pipefail
# shellcheck source=bench/taking_turns.sh
. "$(dirname "$0")/taking_turns.sh"

build="${1:?usage: bench/data_file.sh <build-dir> [records] [rounds]}"
records="${2:-1000000}"
bin="$build/bench/data_file_bench"
progress="$build/bench/progress_bench"
game="$build/algebra-duomara"
for f in "$bin" "$progress" "$game"; do
  [ -x "$f" ] || { echo "missing $f: build the project first" >&2; exit 1; }
done
command -v /usr/bin/time >/dev/null || { echo "missing /usr/bin/time" >&2; exit 1; }
command -v taskset >/dev/null || { echo "missing taskset (util-linux)" >&2; exit 1; }

# The report needs no display: without one, nothing can even try a window.
unset DISPLAY WAYLAND_DISPLAY

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

players=500
"$bin" generate "$work/1m" "$records" "$players"
"$bin" generate "$work/100k" 100000 "$players"
big="$work/1m/amath.txt"

# The kind of game selected: Player 7, game 203, Ten Problem Game, Choose Formula.
name="$("$bin" name 7)"
kind=("$name" 203 0 1)

labels=("wc -l" "records only" "the sign-in list" "sign in a known player" "open the score summary"
        "the class overview" "--report")
# run <index> <folder> [wrapper...]: the command of that label on the file
# in <folder>, on processor 0, run by the wrapper when one is given
run() {
  local i="$1" dir="$2"
  shift 2
  case "$i" in
    0) "$@" taskset -c 0 wc -l "$dir/amath.txt" ;;
    1) "$@" taskset -c 0 "$progress" records "$dir" ;;
    2) "$@" taskset -c 0 "$bin" names "$dir" ;;
    3) "$@" taskset -c 0 "$bin" sign_in "$dir" "${kind[0]}" ;;
    4) "$@" taskset -c 0 "$bin" summary "$dir" "${kind[@]}" ;;
    5) "$@" taskset -c 0 "$progress" overview "$dir" ;;
    6) "$@" taskset -c 0 "$game" --report --data-dir "$dir" ;;
  esac
}

runs="${3:-21}"
take_turns "$work/1m" "$runs"

echo "data file: $(wc -l <"$big") lines of $players players, $(($(stat -c %s "$big") / 1000000)) MB;" \
  "$("$progress" records "$work/1m"); $("$bin" names "$work/1m");" \
  "report: $(($("$game" --report --data-dir "$work/1m" | wc -l) - 1)) rows"
echo "selected kind: $("$bin" scores "$work/1m" "${kind[@]}"); $("$bin" sign_in "$work/1m" "${kind[0]}")"
echo "median of $runs rounds after $warmups warm-ups, the commands taking turns, each on processor 0;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
print_medians
print_peaks "$work/100k" "100k records" "$work/1m" "$records records"
