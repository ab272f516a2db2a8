# shellcheck shell=bash
# ./dev check: the core and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets, then the whole program under
# both. Sourced by ./dev, which sets here.

check_all() {
  check_core
  fuzz_all
  check_qt
  echo "check: no findings"
}

# The core, its tests and the fuzz targets, built with clang under both
# sanitizers in build-check/; the tests run with a leak check.
check_core() {
  local dir="$here/build-check"
  local sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
  configure -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUO_CHECK=ON \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$sanitize -fsanitize=fuzzer-no-link -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
  cmake --build "$dir"
  (
    cd "$dir"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j"$(nproc)"
  )
}

# Every fuzz target, each for its number of runs. The wave check runs in
# microseconds; each data-file run writes a file and appends up to three
# games to it, each flushed and read back by every reader: 600 to 800 runs
# a second on two busy cores.
fuzz_all() {
  fuzz wave_header 1000000
  fuzz data_file 120000
  fuzz message_catalogue 300000
  fuzz record_line 1000000
  fuzz problem_line 1000000
  fuzz_events 1000000
}

# Runs one fuzz target for a fixed number of runs on the seeds in fuzz/corpus
# and what earlier checks found; any crash, sanitizer report, broken
# invariant, leak, timeout or memory blow-up is a finding and fails.
fuzz() {
  local name="$1" runs="$2" dir="$here/build-check"
  local corpus="$dir/corpus/$name" log="$dir/fuzz-$name.log"
  mkdir -p "$corpus" "$dir/findings"
  # A folder for the files a target writes, in memory where there is some.
  local work
  work="$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/duo-fuzz-XXXXXX")"
  if ! DUO_FUZZ_FOLDER="$work" "$dir/fuzz/${name}_fuzz" -runs="$runs" -max_len=4096 -timeout=10 \
      -rss_limit_mb=1024 -malloc_limit_mb=256 -print_final_stats=1 -artifact_prefix="$dir/findings/$name-" \
      "$corpus" "$here/fuzz/corpus/$name" >"$log" 2>&1; then
    rm -rf "$work"
    tail -n 40 "$log" >&2
    echo "fuzz $name: FINDING, input saved under $dir/findings (log: $log)" >&2
    return 1
  fi
  rm -rf "$work"
  fuzz_summary "$name" "$runs" "$log"
}

# Says how long the fuzz target $1 took for its $2 runs and how many it made
# a second, from its log $3.
fuzz_summary() {
  local name="$1" runs="$2" log="$3" done_line seconds rate
  done_line="$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$log" | tail -n 1)"
  seconds="$(sed -E 's/.* in ([0-9]+) second.*/\1/' <<<"$done_line")"
  rate="$(sed -nE 's/^stat::average_exec_per_sec: *([0-9]+)$/\1/p' "$log")"
  echo "fuzz $name: $runs runs in $seconds s ($rate a second), 0 findings"
}

# Runs the event-stream fuzz target until it has sent at least $1 events,
# a few thousand inputs at a time; the target counts them as it goes.
fuzz_events() {
  local want="$1" dir="$here/build-check" sent=0 rounds=0 seconds=0 start
  start=$SECONDS
  while ((sent < want)); do
    ((rounds < 60)) || { echo "fuzz app_events: only $sent events after $rounds rounds" >&2; return 1; }
    fuzz app_events 2000 >/dev/null || return 1
    sent=$((sent + $(sed -nE 's/^app_events_fuzz: ([0-9]+) events$/\1/p' "$dir/fuzz-app_events.log" | tail -n 1)))
    rounds=$((rounds + 1))
  done
  seconds=$((SECONDS - start))
  echo "fuzz app_events: $sent events in $((rounds * 2000)) inputs, $seconds s, 0 findings"
}

# The whole program, the Qt front end with it, under both sanitizers: its
# tests on the offscreen platform and again in real windows under Xvfb.
check_qt() {
  local dir="$here/build-qt-check"
  local sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
  configure -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$sanitize -fno-omit-frame-pointer" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
    -DCMAKE_SHARED_LINKER_FLAGS="$sanitize"
  # Listing the tests runs them once without a leak check.
  ASAN_OPTIONS=detect_leaks=0 cmake --build "$dir"
  # Whole stacks, so that a leak in a system library is known by its frames.
  local options="detect_leaks=1:abort_on_error=1:detect_odr_violation=0:fast_unwind_on_malloc=0"
  export LSAN_OPTIONS="suppressions=$here/tests/qt/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1
  (cd "$dir" && ASAN_OPTIONS="$options" ctest --output-on-failure -j"$(nproc)" -L qt)
  qt_tests_under_xvfb "$dir" "$options"
  echo "check: the Qt front end's tests pass under the sanitizers, offscreen and under Xvfb"
}

# The Qt tests of the build in $1, with ASAN_OPTIONS $2, one at a time in
# real windows on an Xvfb display of their own (the first free one from
# :97), which ends with them.
qt_tests_under_xvfb() (
  local dir="$1" options="$2" display=:97
  while [ -e "/tmp/.X${display#:}-lock" ]; do display=":$((${display#:} + 1))"; done
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null' EXIT
  for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
  cd "$dir" && DISPLAY="$display" DUO_TEST_PLATFORM=xcb ASAN_OPTIONS="$options" ctest --output-on-failure -j1 -L qt
)
