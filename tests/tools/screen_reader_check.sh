#!/bin/sh
# Plays a game over AT-SPI as a screen reader would and checks what it
# finds (screen_reader_check.py). Needs Xvfb, xdotool, dbus-run-session,
# at-spi2-core and python3-pyatspi:
#   tests/tools/screen_reader_check.sh build/algebra-duomara
set -eu
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
mkdir -m 700 "$work/runtime" "$work/home" "$work/data"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"

status=0
dbus-run-session -- sh -c '
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb ${DUO_SCALE:+QT_SCALE_FACTOR=$DUO_SCALE} "$1" --data-dir "$2" >"$2/../program.log" 2>&1 &
    game=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name "^Algebra - Duomara" 2>/dev/null | tail -1) && [ -n "$window" ] && break
        sleep 0.1
    done
    status=0
    /usr/bin/python3 "$3/screen_reader_check.py" "$window" || status=$?
    kill "$game" 2>/dev/null
    exit $status
' sh "$program" "$work/data" "$here" >"$work/out" 2>&1 || status=$?
grep -v -e "^dbus-daemon\[" -e "SpiRegistry daemon" "$work/out" || true
exit "${status:-0}"
