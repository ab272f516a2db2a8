# shellcheck shell=bash
# ./dev web and ./dev web-test: the game's core built with Emscripten into
# build-web/ (web/CMakeLists.txt), the page served from build-web/site/, and
# the core's tests run under Node.js. Sourced by ./dev, which sets here.

# The page's build also needs gettext (its catalogues) and lame (its sounds).
web_packages=(emscripten nodejs chromium googletest cmake ninja-build python3 gettext lame)
# A Node.js that brings its own npm (NodeSource's package provides npm and
# conflicts with Debian's) needs no other; Debian's goes with Debian's.
command -v npm >/dev/null 2>&1 || web_packages+=(npm)
web_build="$here/build-web"

# What Debian's Emscripten needs around it: its tools find acorn only in
# Debian's folder of Node.js modules, and its cache of system libraries
# belongs to root, so em++ gets a copy of its own that it may add to.
web_env() {
  export NODE_PATH=/usr/share/nodejs
  export EM_CACHE="$web_build/em-cache"
  if [ ! -d "$EM_CACHE" ]; then
    mkdir -p "$web_build"
    cp -a /usr/share/emscripten/cache "$EM_CACHE.part"
    mv "$EM_CACHE.part" "$EM_CACHE"
  fi
}

# Configures build-web/ with Emscripten's CMake toolchain (what emcmake
# passes), then builds the targets named, or everything.
web_build_targets() {
  web_env
  configure -S "$here/web" -B "$web_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  nice cmake --build "$web_build" "${targets[@]}"
}

# Builds everything and serves build-web/site/ on 127.0.0.1 until Ctrl+C.
# Python's server sends .wasm files as application/wasm, as browsers want.
web_serve() {
  local port="${1:-8000}"
  web_build_targets
  mkdir -p "$web_build/site"
  if [ ! -e "$web_build/site/index.html" ]; then
    echo "dev web: the page is not built yet (web/app.cmake makes it); serving what there is" >&2
  fi
  echo "dev web: open http://127.0.0.1:$port/ (Ctrl+C ends the server)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$web_build/site" "$port"
}

# Builds the core's tests and runs them under Node.js, with a temporary
# folder of their own which they must leave as empty as they found it;
# then checks the page's modules with tsc, runs the bridge's own tests
# natively, and drives the page in headless Chromium.
web_test_all() {
  web_build_targets
  local status=0
  with_own_tmpdir "dev web-test" nice ctest --test-dir "$web_build" -L '^core$' --output-on-failure -j"$(nproc)" ||
    status=$?
  # The bridge between the core and the page, built natively.
  configure -S "$here/tests/web" -B "$web_build/native" -G Ninja
  nice cmake --build "$web_build/native"
  ctest --test-dir "$web_build/native" --output-on-failure || status=$?
  # The page: its modules type-checked, then played in a real browser.
  (cd "$here/web" && npm ci --no-audit --no-fund --loglevel=error) || return 1
  (cd "$here/web" && npx tsc --noEmit -p .) || status=$?
  node "$here/tests/web/title_and_sign_in.test.mjs" "$web_build/site" || status=$?
  node "$here/tests/web/class_table.test.mjs" "$web_build/site" || status=$?
  node "$here/tests/web/print_keep_and_touch.test.mjs" "$web_build/site" || status=$?
  return "$status"
}
