#!/bin/sh
# Runs a command where Qt's accessibility is live, as a screen reader finds
# it: an X server of its own, a D-Bus session whose accessibility bus
# answers, and Qt programs on the xcb platform with accessibility on.
# Exits with the command's status.
#   accessibility_session.sh COMMAND [ARGUMENT...]
set -eu
work=$(mktemp -d)
xvfb=""
cleanup() {
    # Gone before the script is, lock file and all.
    [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; } || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A display number of its own: Xvfb picks a free one and says which. It
# listens on an abstract socket only, so it makes no /tmp/.X11-unix.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -nolisten unix 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

status=0
dbus-run-session -- sh -c '
    # The session bus starts the accessibility bus when it is first asked for.
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    exec "$@"
' sh "$@" >"$work/out" 2>&1 || status=$?
# The buses' own chatter left out.
grep -v -e "^dbus-daemon\[" -e "SpiRegistry daemon" "$work/out" || true
exit "$status"
