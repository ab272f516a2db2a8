#!/usr/bin/env bash
# What reading the board costs: a screen reader's walk of the board's whole
# accessibility tree, with its reading order and table and without, and a
# sync that changes nothing; medians of many runs.
#   bench/reader_walk.sh <build-dir> [walks]
set -euo pipefail

build="${1:?usage: bench/reader_walk.sh <build-dir> [walks]}"
walks="${2:-300}"
bin="$build/bench/reader_walk"
[ -x "$bin" ] || { echo "missing $bin: build the project first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$bin" "$walks" "$work"
