#!/usr/bin/env bash
# The progress chart of 10,000 games, drawn offscreen: median times of 21
# rounds. (The class overview and the report over a large data file are
# measured by bench/data_file.sh.)
#   bench/progress.sh <build-dir>
set -euo pipefail

build="${1:?usage: bench/progress.sh <build-dir>}"
[ -x "$build/bench/chart_bench" ] || { echo "missing $build/bench/chart_bench: build the project first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
XDG_RUNTIME_DIR="$work" "$build/bench/chart_bench" 10000 21 2>/dev/null
