# shellcheck shell=bash
# ./dev test and ./dev bench, on the build in $build. Sourced by ./dev.

# Runs the command with a temporary folder of its own as TMPDIR, which it
# must leave as empty as it found it; `who` names it in the complaint. Like
# /tmp, anyone may use the folder: some tests act as an ordinary user.
#   with_own_tmpdir WHO COMMAND...
with_own_tmpdir() {
  local who="$1" tmp status=0 left
  shift
  tmp="$(mktemp -d)"
  chmod 1777 "$tmp"
  TMPDIR="$tmp" "$@" || status=$?
  left="$(find "$tmp" -mindepth 1 -maxdepth 1 -printf '%P\n' | sort)"
  rm -rf "$tmp"
  if [ -n "$left" ]; then
    echo "$who: the tests left these behind in their temporary folder:" >&2
    echo "$left" >&2
    status=1
  fi
  return "$status"
}

# Runs every test, with a temporary folder of their own.
test_all() {
  with_own_tmpdir "dev test" ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
}

# Runs each benchmark under bench/ on the build, one after the other.
bench_all() {
  for b in "$here"/bench/*.sh; do
    echo "== $(basename "$b")"
    "$b" "$build"
  done
}
