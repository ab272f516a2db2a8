# shellcheck shell=bash
# ./dev fresh: what a new user does on a fresh Debian 12, done in roots made
# with debootstrap from this machine's own apt source (tools/dev/roots.sh).
#  1. A root where the README's steps run: apt-get install git, git clone,
#     ./dev test. Nothing else is installed by hand, and the tests leave
#     nothing behind in /tmp or /var/tmp.
#  2. A second root where ./dev package installs what debian/control asks
#     for, builds the packages and has lintian check them.
#  3. A third root where apt-get installs the .deb; the installed program
#     answers --version, opens its first window on an X server of its own
#     and plays the title's sound through its sound library, and a SIGTERM
#     then ends it without leaving anything in /tmp.
# The pristine root is kept as a tarball in $fresh_cache, outside the
# repository, for the next run, beside the packages downloaded so far. Each
# command in a root runs in a mount namespace of its own, so that its mounts
# end with it; the roots are removed whatever happens.
# Sourced by ./dev, which sets here and build.
fresh_cache="${DUO_FRESH_CACHE:-/var/cache/algebra-duomara-fresh}"
fresh_suite=bookworm
# Set as the run goes: the work folder holding the roots, the X server and
# the installed game while they run (for fresh_cleanup), the mirror, the
# architecture, the pristine root's tarball, the version and the .deb built.
fresh_work=""
fresh_xvfb=""
fresh_game=""
fresh_mirror=""
fresh_arch=""
fresh_tarball=""
fresh_version=""
fresh_deb=""
# When the run and its current stage began, and each stage's time so far.
fresh_started=0
fresh_stage_start=0
fresh_timings=()

fresh_machine() {
  fresh_as_root
  install_missing debootstrap debian-archive-keyring git xvfb xdotool imagemagick
  fresh_find_mirror
  fresh_started=$(date +%s)
  fresh_stage_start=$fresh_started
  fresh_begin
  pristine_root
  fresh_share_commit
  fresh_test
  fresh_package
  fresh_install
  echo "== dev fresh: all passed"
  printf '%s\n' "${fresh_timings[@]}"
  printf '%-46s %5d s\n' "whole" $(($(date +%s) - fresh_started))
}

# ./dev fresh makes and enters root file systems: unless it runs as root, it
# runs again through sudo, or fails.
fresh_as_root() {
  if [ "$(id -u)" -ne 0 ]; then
    if sudo_works; then
      exec sudo "$here/dev" fresh
    fi
    echo "./dev fresh makes and enters root file systems: run it as root, or through sudo" >&2
    exit 1
  fi
}

# The mirror the roots are made from, and this machine's architecture.
fresh_find_mirror() {
  fresh_mirror="$(apt_mirror | head -n 1)"
  if [ -z "$fresh_mirror" ]; then
    echo "dev fresh: the apt configuration names no mirror of $fresh_suite" >&2
    exit 1
  fi
  fresh_arch="$(dpkg --print-architecture)"
}

# Notes the time the stage named $1 took, since the last one ended.
stage_done() {
  local now
  now=$(date +%s)
  fresh_timings+=("$(printf '%-46s %5d s' "$1" $((now - fresh_stage_start)))")
  fresh_stage_start=$now
}

# The work folder, removed with everything in it however the run ends, and
# the shared download folder.
fresh_begin() {
  trap fresh_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  fresh_work="$(mktemp -d /var/tmp/algebra-duomara-fresh.XXXXXX)"
  mkdir -p "$fresh_cache/archives/partial"
  export DUO_FRESH_ARCHIVES="$fresh_cache/archives"
}

# On leaving, however it leaves: says so if the run failed, ends the game,
# the X server and whatever still runs in a root, and removes the work
# folder.
fresh_cleanup() {
  local status=$?
  set +e
  [ "$status" -eq 0 ] || echo "dev fresh: FAILED (status $status)" >&2
  [ -n "$fresh_game" ] && kill -KILL "$fresh_game" 2>/dev/null
  [ -n "$fresh_xvfb" ] && kill "$fresh_xvfb" 2>/dev/null
  wait 2>/dev/null
  if [ -n "$fresh_work" ]; then
    local root
    for root in "$fresh_work"/*/; do [ -d "$root" ] && stop_root_processes "${root%/}"; done
    # Nothing should be mounted here outside the namespaces; if anything
    # is, it is undone first, and removal never leaves this file system.
    findmnt -rn -o TARGET | grep -F "$fresh_work/" | sort -r | xargs -r -d '\n' umount -l
    rm -rf --one-file-system "$fresh_work"
  fi
}

# The commit checked out, without anything uncommitted, as a clone has it.
fresh_share_commit() {
  git init --quiet --bare --initial-branch=main "$fresh_work/source.git"
  git -C "$here" push --quiet "$fresh_work/source.git" HEAD:refs/heads/main
}

# 1. The README's steps in a fresh root; the tests leave nothing behind.
fresh_test() {
  echo "== 1. a fresh root: apt-get install git, git clone, ./dev test"
  local root before
  root="$(new_root test)"
  mkdir -p "$root/srv"
  cp -a "$fresh_work/source.git" "$root/srv/algebra-duomara.git"
  in_root "$root" bash -c 'apt-get update -q && apt-get install -y -q git'
  in_root "$root" git clone --quiet /srv/algebra-duomara.git /root/algebra-duomara
  fresh_version="$(dpkg-parsechangelog -l "$root/root/algebra-duomara/debian/changelog" -S Version)"
  before="$(temp_files "$root")"
  stage_done "fresh root, git and the clone"
  in_root "$root" bash -c 'cd /root/algebra-duomara && ./dev test'
  stage_done "./dev test in the fresh root"
  no_new_temp_files "$root" "$before" "the tests"
  remove_root "$root"
}

# 2. ./dev package in a fresh root; the .deb is kept in the work folder.
fresh_package() {
  echo "== 2. a fresh root: ./dev package"
  local root
  root="$(new_root package)"
  git clone --quiet "$fresh_work/source.git" "$root/root/algebra-duomara"
  in_root "$root" bash -c 'cd /root/algebra-duomara && ./dev package'
  fresh_deb="algebra-duomara_${fresh_version}_$fresh_arch.deb"
  cp "$root/root/algebra-duomara/build/package/$fresh_deb" "$fresh_work/"
  remove_root "$root"
  stage_done "./dev package in a fresh root"
}

# 3. The .deb installed in a fresh root; the installed game answers
# --version, opens its first window, sounds and ends on a SIGTERM, leaving
# nothing behind.
fresh_install() {
  echo "== 3. a fresh root: apt-get install ./$fresh_deb, --version, the first window"
  local root before
  root="$(new_root install)"
  cp "$fresh_work/$fresh_deb" "$root/root/"
  in_root "$root" bash -c "cd /root && apt-get update -q && apt-get install -y -q ./$fresh_deb" </dev/null
  installed_version_is_right "$root"
  fresh_start_xvfb
  local display=":$(cat "$fresh_work/display")"
  before="$(temp_files "$root")"
  start_installed_game "$root" "$display"
  first_window_shows "$display"
  title_sound_plays "$root"
  sigterm_ends_game
  no_new_temp_files "$root" "$before" "the program"
  stage_done "install, --version and the first window"
}

# Fails unless the program installed in the root $1 answers --version with
# the version built.
installed_version_is_right() {
  local said
  said="$(in_root "$1" algebra-duomara --version)"
  if [ "$said" != "Algebra - Duomara $fresh_version" ]; then
    echo "dev fresh: the installed program's --version says [$said], not [Algebra - Duomara $fresh_version]" >&2
    exit 1
  fi
  echo "installed: $said"
}

# An X server of its own on this machine; the program in the root reaches
# it through its abstract socket, which needs no shared folder, and the
# server writes nothing in /tmp. Its display number goes to
# $fresh_work/display.
fresh_start_xvfb() {
  Xvfb -displayfd 3 -nolisten tcp -nolisten unix -screen 0 1024x768x24 3>"$fresh_work/display" >/dev/null 2>&1 &
  fresh_xvfb=$!
  for _ in $(seq 100); do [ -s "$fresh_work/display" ] && break; sleep 0.1; done
}

# Starts the game installed in the root $1 on the display $2, in the
# background.
start_installed_game() {
  local root="$1" display="$2"
  (exec unshare --mount --propagation private -- bash -c "$fresh_enter" in_root "$root" \
     bash -c 'mkdir -p -m 700 /run/user/0 && cd /root && exec env "$@"' start \
     DISPLAY="$display" XDG_RUNTIME_DIR=/run/user/0 algebra-duomara) &
  fresh_game=$!
}

# Fails unless the game shows a window on the display $1 within 60 s; the
# display then is pictured in build/fresh-first-window.png.
first_window_shows() {
  local display="$1" window
  window="$(DISPLAY="$display" timeout 60 xdotool search --sync --name '^Algebra - Duomara' | head -n 1)" || true
  if [ -z "$window" ]; then
    echo "dev fresh: the installed program showed no window within 60 s" >&2
    exit 1
  fi
  mkdir -p "$build"
  DISPLAY="$display" import -window root "$build/fresh-first-window.png"
  echo "first window: $(DISPLAY="$display" xdotool getwindowname "$window") (a picture: build/fresh-first-window.png)"
}

# The title's sound: the sound library, loaded from its installed place,
# has written its copy of a sound in the game's temporary folder in the root
# $1, which the SIGTERM after must not leave behind. Fails unless it does
# within 20 s.
title_sound_plays() {
  local sounded=""
  for _ in $(seq 200); do
    if compgen -G "$1/tmp/Algebra - Duomara-*/*.wav" >/dev/null; then sounded=yes; break; fi
    sleep 0.1
  done
  if [ -z "$sounded" ]; then
    echo "dev fresh: the installed program's sound library wrote no sound within 20 s" >&2
    exit 1
  fi
}

# Fails unless a SIGTERM ends the game with the status that signal gives.
sigterm_ends_game() {
  kill -TERM "$fresh_game"
  local status=0
  wait "$fresh_game" || status=$?
  fresh_game=""
  if [ "$status" -ne 143 ]; then
    echo "dev fresh: after SIGTERM the program ended with status $status, not 143" >&2
    exit 1
  fi
}
