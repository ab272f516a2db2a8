# shellcheck shell=bash
# The roots of ./dev fresh: Debian 12 file systems made with debootstrap,
# entered, emptied of processes and removed. Sourced by ./dev; uses the
# fresh_ settings of tools/dev/fresh.sh.

# The first mirror of the apt configuration that serves the suite.
apt_mirror() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    deb822_mirrors "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    one_line_mirrors "$f"
  done
}

# The mirrors of the suite in the deb822 sources file $1 (Types:, URIs:,
# Suites:, Enabled:): the first URI of each enabled deb stanza.
deb822_mirrors() {
  awk -v suite="$fresh_suite" '
    BEGIN { RS = ""; FS = "\n" }
    {
      types = ""; uris = ""; suites = ""; enabled = "yes"
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^Types:/) types = substr($i, 7)
        else if ($i ~ /^URIs:/) uris = substr($i, 6)
        else if ($i ~ /^Suites:/) suites = substr($i, 8)
        else if ($i ~ /^Enabled:/) enabled = substr($i, 9)
      }
      if (enabled ~ /no/ || (" " types " ") !~ /[ \t]deb[ \t]/) next
      if ((" " suites " ") !~ ("[ \t]" suite "[ \t]")) next
      n = split(uris, u, /[ \t]+/)
      for (k = 1; k <= n; k++) if (u[k] != "") { print u[k]; exit }
    }' "$1"
}

# The mirrors of the suite in the one-line sources list $1: its "deb" lines,
# options in brackets skipped.
one_line_mirrors() {
  awk -v suite="$fresh_suite" '
    $1 == "deb" {
      i = 2
      if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
      if ($(i + 1) == suite) print $i
    }' "$1"
}

# Mounts /proc, /sys, /dev and /dev/pts and the shared download folder in
# the root $1, then runs the rest of the command line there as root with a
# login's environment. Run through unshare, whose namespace takes the
# mounts away when the command ends; every step execs the next, so the
# program run is the process unshare started.
fresh_enter='
  set -e
  root="$1"; shift
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount --bind "$DUO_FRESH_ARCHIVES" "$root/var/cache/apt/archives"
  exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    DEBIAN_FRONTEND=noninteractive PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"'
in_root() {
  unshare --mount --propagation private -- bash -c "$fresh_enter" in_root "$@"
}

# Ends every process left running in the root $1 (a daemon started by a
# package's installation, say), so that nothing outlives it.
stop_root_processes() {
  local proc
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/root" 2>/dev/null)" = "$1" ] && kill -KILL "${proc#/proc/}" 2>/dev/null
  done
  return 0
}

# Removes the root $1, and anything still running in it.
remove_root() {
  stop_root_processes "$1"
  rm -rf --one-file-system "$1"
}

# What the root's temporary folders hold.
temp_files() {
  (cd "$1" && find tmp var/tmp -mindepth 1 -maxdepth 1 | sort)
}

# Fails when the root $1's temporary folders hold more than $2, what they
# held before; $3 names who left it there.
no_new_temp_files() {
  local left
  left="$(temp_files "$1")"
  if [ "$left" != "$2" ]; then
    echo "dev fresh: $3 left these behind:" >&2
    comm -13 <(echo "$2") <(echo "$left") >&2
    exit 1
  fi
}

# The pristine root's tarball in $fresh_cache, named by the mirror and the
# apt configuration it is given, so that a change of either makes a new one;
# made with debootstrap when there is none yet.
pristine_root() {
  local key
  key="$( (echo "$fresh_mirror"
            for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
              [ ! -f "$f" ] || cat "$f"
            done) | sha256sum | cut -c1-12)"
  fresh_tarball="$fresh_cache/$fresh_suite-$fresh_arch-$key.tar"
  if [ ! -f "$fresh_tarball" ]; then
    make_pristine_root
    stage_done "debootstrap (kept in $fresh_cache)"
  fi
}

# Makes the pristine root with debootstrap and keeps it as $fresh_tarball.
make_pristine_root() {
  echo "== debootstrap $fresh_suite from $fresh_mirror"
  local pristine="$fresh_work/pristine" f
  # In a mount namespace of its own, too: what it mounts goes with it.
  unshare --mount --propagation private -- debootstrap --arch="$fresh_arch" "$fresh_suite" "$pristine" "$fresh_mirror"
  # The machine's own apt sources, as a Debian 12 installed from them has.
  rm -f "$pristine/etc/apt/sources.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && cp "$f" "$pristine$f"
  done
  rm -f "$pristine/var/cache/apt/archives/"*.deb
  # Packages install their services without starting them, as in any
  # chroot: nothing should run on after the command that installed it.
  printf '#!/bin/sh\nexit 101\n' >"$pristine/usr/sbin/policy-rc.d"
  chmod 755 "$pristine/usr/sbin/policy-rc.d"
  tar -C "$pristine" --numeric-owner -cf "$fresh_tarball.partial" .
  mv "$fresh_tarball.partial" "$fresh_tarball"
  rm -rf --one-file-system "$pristine"
}

# A new root named $1 in the work folder, unpacked from the pristine one,
# with this machine's name servers; prints its path.
new_root() {
  local root="$fresh_work/$1"
  mkdir "$root"
  tar -C "$root" --numeric-owner -xpf "$fresh_tarball"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  echo "$root"
}
