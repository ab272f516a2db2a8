#!/usr/bin/env bash
# The problem log of a class of 30 over five school years (300,000 lines
# unless told), read the way the game reads it, beside `wc -l` on the same
# file, each command held to one processor (taskset -c 0): every entry
# handed over with nothing done with it, one pupil's mastery as at sign-in,
# and the class's mastery for its grid. Median times and their ratios to
# `wc -l`; the peak memory at a tenth of the lines and at all of them (it
# must not grow with the log); and the median time of appending one line,
# without the flush to the disk and with it.
#   bench/mastery_bench.sh <build-dir> [lines] [rounds]
set -euo pipefail
# shellcheck source=bench/taking_turns.sh
. "$(dirname "$0")/taking_turns.sh"

build="${1:?usage: bench/mastery_bench.sh <build-dir> [lines] [rounds]}"
lines="${2:-300000}"
runs="${3:-21}"
bin="$build/bench/mastery_bench"
[ -x "$bin" ] || { echo "missing $bin: build the target mastery_bench first" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { echo "missing /usr/bin/time" >&2; exit 1; }
command -v taskset >/dev/null || { echo "missing taskset (util-linux)" >&2; exit 1; }

# On the disk, not in memory: the flush must have somewhere to go.
work="$(mktemp -d "${TMPDIR:-/var/tmp}/mastery_bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT

small=$((lines / 10))
"$bin" generate "$work/large" "$lines"
"$bin" generate "$work/small" "$small"
log="$work/large/amath-problems.txt"
pupil="$("$bin" name 12)"

labels=("wc -l" "entries only" "one pupil (sign-in)" "the class (grid)")
# run <index> <folder> [wrapper...]: the command of that label on the log
# in <folder>, on processor 0, run by the wrapper when one is given
run() {
  local i="$1" dir="$2"
  shift 2
  case "$i" in
    0) "$@" taskset -c 0 wc -l "$dir/amath-problems.txt" ;;
    1) "$@" taskset -c 0 "$bin" entries "$dir" ;;
    2) "$@" taskset -c 0 "$bin" player "$dir" "$pupil" ;;
    3) "$@" taskset -c 0 "$bin" class "$dir" ;;
  esac
}

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
take_turns "$work/large" "$runs"

echo "problem log: $(wc -l <"$log") lines, $(($(stat -c %s "$log") / 1000)) kB, $("$bin" entries "$work/large")," \
  "from $(head -n 1 "$log" | cut -d'"' -f4) to $(tail -n 1 "$log" | cut -d'"' -f4)"
echo "the class: $("$bin" class "$work/large")"
echo "the pupil, $pupil: $("$bin" player "$work/large" "$pupil")"
echo "median of $runs rounds after $warmups warm-ups, the commands taking turns, each on processor 0;" \
  "load average before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)"
print_medians
print_peaks "$work/small" "$small lines" "$work/large" "$lines lines"

# Appends to a copy of the large log, so that each finds a long file.
cp -r "$work/large" "$work/append"
echo "appending one line to the $lines-line log, on processor 0 (microseconds: median, least, most)"
printf '  %-22s %s\n' "without the flush" "$(taskset -c 0 "$bin" append "$work/append" 2001 no-fsync)"
printf '  %-22s %s\n' "with the flush (fsync)" "$(taskset -c 0 "$bin" append "$work/append" 201 fsync)"
