#!/usr/bin/env bash
# Memory over many games: plays 60 Ten Problem Games in a row through the
# windows and prints the resident memory after every tenth, then the growth
# from game 10 to game 40 and from game 40 to the last (a leak shows as a
# steady climb; Qt's pixmap cache fills to its 2 MB in the first forty).
#   bench/games_memory.sh <build-dir> [games]
set -euo pipefail

build="${1:?usage: bench/games_memory.sh <build-dir> [games]}"
games="${2:-60}"
bin="$build/bench/games_memory"
[ -x "$bin" ] || { echo "missing $bin: build the project first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

start=$EPOCHREALTIME
"$bin" "$games" "$work" | tee "$work/out"
end=$EPOCHREALTIME
echo "$games games in $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }') s;" \
  "$(grep -c . "$work/amath.txt") records stored"
awk -v last="$games" 'NR > 1 { kb[$1] = $2 } END {
  if ((10 in kb) && (40 in kb))
    printf "growth from game 10 to game 40: %.2f MB (%.1f KB a game)\n", (kb[40] - kb[10]) / 1024, (kb[40] - kb[10]) / 30
  if (last > 40 && (last in kb))
    printf "growth from game 40 to game %d: %.2f MB (%.1f KB a game)\n", last, (kb[last] - kb[40]) / 1024, (kb[last] - kb[40]) / (last - 40)
}' "$work/out"
