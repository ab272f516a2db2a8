# shellcheck shell=bash
# What every command of ./dev shares: running as root, installing what is
# missing, configuring and building. Sourced by ./dev, which sets here (the
# repository) and build (its build folder).

# Whether sudo is there and needs no password.
sudo_works() {
  command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null
}

# Runs a command as root: directly, or through sudo when it needs no password.
# Returns 3 when neither is possible.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive "$@"
  elif sudo_works; then
    sudo DEBIAN_FRONTEND=noninteractive "$@"
  else
    return 3
  fi
}

# Installs those of the packages named that are not installed yet; when that
# cannot be done as root, says the command that would do it, and fails.
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
  local status=0
  as_root apt-get update && as_root "${cmd[@]}" || status=$?
  if [ "$status" -eq 3 ]; then
    echo "Some packages are missing. Install them with:" >&2
    echo "  sudo apt-get update && sudo ${cmd[*]}" >&2
  fi
  [ "$status" -eq 0 ] || exit 1
}

# Configures quietly; when configuring fails, shows everything it said, as
# the missing package or file is named there.
configure() {
  local log
  log="$(mktemp)"
  if ! cmake "$@" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "dev: configuring the build failed (see above)" >&2
    exit 1
  fi
  rm -f "$log"
}

# The program, its tests and its benchmarks, in build/.
build_all() {
  configure -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build"
}
