#!/bin/sh
# What the Orca screen reader says for one problem played at the keyboard:
# a new player signs in, Enter starts a problem, Orca's flat review reads
# the board line by line, the key 1 answers, and the flat review reads it
# again. Prints Orca's speech, from its debug log. Needs orca and xdotool;
# run it where an accessibility bus listens:
#   tests/tools/accessibility_session.sh tests/tools/orca_transcript.sh build/algebra-duomara
set -eu
program=$(realpath "$1")
work=$(mktemp -d)
orca="" game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$orca" ] && kill "$orca" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
mkdir "$work/data"
export HOME="$work"

orca --debug-file="$work/orca.log" >/dev/null 2>&1 &
orca=$!
sleep 4
"$program" --data-dir "$work/data" >/dev/null 2>&1 &
game=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --pid "$game" --name "^Algebra - Duomara" 2>/dev/null | tail -1) && [ -n "$window" ] && break
    sleep 0.1
done
keys() { for k in "$@"; do xdotool key "$k"; sleep 0.4; done; }
review() {  # flat review: to the top, then line by line to the bottom
    keys KP_Subtract
    for _ in $(seq 14); do xdotool key KP_7; sleep 0.1; done
    for _ in $(seq 14); do keys KP_9; done
}
xdotool windowfocus --sync "$window"
keys space
sleep 1
xdotool type --delay 30 "Mia Lee"
keys Return
sleep 1.5
keys Return
sleep 1
review
keys 1
sleep 3.5
review
sleep 0.5
# Orca's own words, without the names of the keys pressed.
sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'[[{ ].*$/\1/p" "$work/orca.log" |
    grep -v -x -e "[0-9A-Za-z] " -e "num lock on" -e "dash " -e "space " -e "return " -e "left shift "
