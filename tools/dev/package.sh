# shellcheck shell=bash
# ./dev package. Sourced by ./dev, which sets here and build.

# The Debian packages, built by debian/ from a copy of the source tree in
# build/package/ (dpkg-buildpackage writes beside the tree it builds), then
# checked by lintian: any error or warning fails.
package_all() {
  install_missing dpkg-dev debhelper lintian
  install_build_deps
  local version out="$build/package"
  version="$(cd "$here" && dpkg-parsechangelog -S Version)"
  local tree="$out/algebra-duomara-$version"
  rm -rf "$out"
  mkdir -p "$tree"
  copy_source_tree "$tree"
  (cd "$tree" && dpkg-buildpackage -us -uc -J"$(nproc)")
  rm -rf "$tree"
  local changes="$out/algebra-duomara_${version}_$(dpkg --print-architecture).changes"
  echo "== lintian --pedantic"
  lintian --pedantic --fail-on error,warning "$changes"
  echo "package: $out/algebra-duomara_${version}_$(dpkg --print-architecture).deb"
}

# Installs what debian/control says the build needs, unless it is there;
# when that cannot be done as root, says the command that would do it, and
# fails.
install_build_deps() {
  (cd "$here" && dpkg-checkbuilddeps >/dev/null 2>&1) && return 0
  local status=0
  as_root apt-get update && as_root apt-get build-dep -y --no-install-recommends "$here" || status=$?
  if [ "$status" -eq 3 ]; then
    echo "The packages the build needs are missing. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get build-dep $here" >&2
  fi
  [ "$status" -eq 0 ] || exit 1
}

# Copies the source tree into the folder $1: the files of the working tree
# that git does not ignore (this tools/ folder among them), or, outside a
# git work tree, everything but .git, build/ and build-check/.
copy_source_tree() {
  local tree="$1"
  if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$here" && git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
      tar --null -T - -cf -) | tar -C "$tree" -xf -
  else
    tar -C "$here" --exclude=./.git --exclude=./build --exclude=./build-check -cf - . | tar -C "$tree" -xf -
  fi
}
