# shellcheck shell=bash
# ./dev test and ./dev bench, on the build in $build. Sourced by ./dev.

# Runs every test with a temporary folder of their own, which they must
# leave as empty as they found it. Like /tmp, anyone may use it: some tests
# act as an ordinary user.
test_all() {
  local tmp status=0 left
  tmp="$(mktemp -d)"
  chmod 1777 "$tmp"
  (cd "$build" && TMPDIR="$tmp" ctest --output-on-failure -j"$(nproc)") || status=$?
  left="$(find "$tmp" -mindepth 1 -maxdepth 1 -printf '%P\n' | sort)"
  rm -rf "$tmp"
  if [ -n "$left" ]; then
    echo "dev test: the tests left these behind in their temporary folder:" >&2
    echo "$left" >&2
    status=1
  fi
  return "$status"
}

# Runs each benchmark under bench/ on the build, one after the other.
bench_all() {
  for b in "$here"/bench/*.sh; do
    echo "== $(basename "$b")"
    "$b" "$build"
  done
}
