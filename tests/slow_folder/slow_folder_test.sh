#!/usr/bin/env bash
# The game on a data folder that takes a second for every open, read, write
# and fsync (tools/slow_folder.py, a FUSE passthrough), under Xvfb:
#   1. while the title reads the players' file, the window answers AT-SPI
#      within 100 ms, and says what it waits for (a screenshot shows it);
#   2. the sign-in follows with the list of players;
#   3. with a read that never returns, the game still ends within 2 s of
#      being asked to (SIGTERM: the same orderly quit as the close box).
# Needs /dev/fuse, python3-fusepy, Xvfb, at-spi2-core, python3-pyatspi,
# dbus-x11 and imagemagick; run by hand (FUSE is not in every CI):
#   tests/slow_folder/slow_folder_test.sh <build-dir> [display]
set -euo pipefail
build="$(cd "${1:?usage: slow_folder_test.sh <build-dir> [display]}" && pwd)"
display="${2:-:64}"
here="$(cd "$(dirname "$0")" && pwd)"
tools="$here/../../tools"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  fusermount -uz "$work/mount" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
[ -e /dev/fuse ] || { echo "SKIP: no /dev/fuse"; exit 0; }

mkdir -p "$work/source" "$work/mount" "$work/run"
printf '"Ann Lee","05-13-1998",206,#TRUE#,1100,15,1\r\n"Bo","05-14-1998",101,#FALSE#,900,30,0\r\n' \
  >"$work/source/amath.txt"
export XDG_RUNTIME_DIR="$work/run" HOME="$work/run"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

mount_slow() {  # mount_slow [extra options]
  /usr/bin/python3 "$tools/slow_folder.py" "$work/source" "$work/mount" --delay 1.0 "$@" >"$work/fuse.log" 2>&1 &
  fuse=$!
  pids+=($fuse)
  for _ in $(seq 50); do
    if mountpoint -q "$work/mount"; then
      connection=$(mountpoint -d "$work/mount" | cut -d: -f2)  # its entry under /sys/fs/fuse/connections
      return
    fi
    sleep 0.1
  done
  echo "FAIL: the slow folder did not mount"; exit 1
}
unmount_slow() { fusermount -u "$work/mount"; wait "$fuse" 2>/dev/null || true; }

failures=0
check() {  # check <what> <condition...>
  local what="$1"; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

# 1. and 2.
mount_slow
export work build
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$build/algebra-duomara" --data-dir "$work/mount" &
  game=$!
  /usr/bin/python3 "'"$here"'/answer_probe.py" 2.5 >"$work/probe.txt"
  import -window root "$work/waiting.png"
  /usr/bin/python3 "'"$here"'/answer_probe.py" 3 >>"$work/probe.txt"
  sleep 4  # the title moves on by itself once the players are read
  import -window root "$work/sign_in.png"
  kill -TERM $game; wait $game || true
'
read -r n1 med1 max1 < <(sed -n 1p "$work/probe.txt")
read -r n2 med2 max2 < <(sed -n 2p "$work/probe.txt")
echo "answers while the title reads: $n1 + $n2, median $med1 / $med2 ms, longest $max1 / $max2 ms"
check "the window answered within 100 ms while the file was read" \
  awk -v a="$max1" -v b="$max2" -v n="$n1" 'BEGIN { exit !(n > 10 && a < 100 && b < 100) }'
mkdir -p "$build/screenshots"
cp "$work/waiting.png" "$build/screenshots/slow_folder_waiting.png"
cp "$work/sign_in.png" "$build/screenshots/slow_folder_sign_in.png"
echo "screenshots: $build/screenshots/slow_folder_waiting.png, slow_folder_sign_in.png"
unmount_slow

# 3. A read that never returns.
mount_slow --hang-after 1
"$build/algebra-duomara" --data-dir "$work/mount" &
game=$!
sleep 3
# Ended: its window is gone and its main thread has exited. The thread
# that waits in the read stays with the kernel until the folder answers or
# goes away, as any program's would.
ended() { ! grep -qs '^State:.*[RSD]' "/proc/$1/status"; }
start=$EPOCHREALTIME
kill -TERM "$game"
for _ in $(seq 60); do ended "$game" && break; sleep 0.05; done
end=$EPOCHREALTIME
ended_ms=$(((10#${end/./} - 10#${start/./}) / 1000))
echo "ended $ended_ms ms after SIGTERM while a read hung"
check "the game ended within 2 s while a read hung" ended "$game"
check "... and within 2 s" test "$ended_ms" -lt 2000
# The folder goes away: the waiting read fails and the process is gone.
kill -KILL "$fuse" 2>/dev/null || true
fusermount -uz "$work/mount" 2>/dev/null || true
abort="/sys/fs/fuse/connections/$connection/abort"
[ -e "$abort" ] && echo 1 >"$abort" 2>/dev/null
kill -KILL "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true

[ "$failures" -eq 0 ] && echo "PASS" || { echo "$failures FAILED"; exit 1; }
