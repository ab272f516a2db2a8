#!/usr/bin/env bash
# The sign-in list with 100,000 players: the time from the sign-in's start to
# its list shown, beside reading the names alone (target: within 1.5x); and
# how fast the window answers typing while every file access takes 2 s.
#   bench/sign_in_list.sh <build-dir> [players] [runs]
set -euo pipefail
build="${1:?usage: bench/sign_in_list.sh <build-dir> [players] [runs]}"
players="${2:-100000}"
runs="${3:-7}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work"
# Two records a player on average, every player met.
"$build/bench/data_file_bench" generate "$work/class" $((players * 4)) "$players"
"$build/bench/sign_in_list" list "$work/class" "$runs"
"$build/bench/sign_in_list" slow "$work/class" 2
