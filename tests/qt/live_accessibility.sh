#!/bin/sh
# Runs the Qt tests that match a filter where Qt's accessibility is live, as
# a screen reader finds it: an X server of their own, a D-Bus session whose
# accessibility bus answers, and the xcb platform.
#   live_accessibility.sh QT_TESTS FILTER
set -eu
tests=$1
filter=$2
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A display number of its own: Xvfb picks a free one and says which.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work"

status=0
dbus-run-session -- sh -c '
    # The session bus starts the accessibility bus when it is first asked for.
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" --gtest_filter="$2"
' sh "$tests" "$filter" >"$work/out" 2>&1 || status=$?
# The buses' own chatter left out.
grep -v -e "^dbus-daemon\[" -e "SpiRegistry daemon" "$work/out" || true
exit "${status:-0}"
