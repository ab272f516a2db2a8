#!/usr/bin/env bash
# Installs the build into a temporary root, as a package would under /usr,
# and checks the installed tree: the program answers from there without a
# display, the desktop entry and the AppStream metadata pass their
# validators and name the licence, the sound library stands where the
# program looks for it, and the README is installed for reading and printing.
# Usage: installed_tree_test.sh <build-dir> <application-id> <version> <sound-dir-from-program>
set -euo pipefail
build="$1" id="$2" version="$3" sound_dir="$4"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
cd "$root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

expect_same() {  # what expected actual
    [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
}

for f in bin/algebra-duomara "bin/$sound_dir/libduo_sound.so" "share/applications/$id.desktop" \
         "share/metainfo/$id.metainfo.xml" "share/icons/hicolor/scalable/apps/$id.svg" \
         share/man/man6/algebra-duomara.6.gz share/doc/algebra-duomara/README.md; do
    [ -f "$usr/$f" ] || fail "not installed: $f"
done

# The installed program, with no display at all.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$root/home")
expect_same "--version" "Algebra - Duomara $version" "$("${no_display[@]}" "$usr/bin/algebra-duomara" --version)"
set +e
err="$("${no_display[@]}" "$usr/bin/algebra-duomara" --no-such-option 2>&1 >/dev/null)"
status=$?
set -e
expect_same "an unknown option's status" 2 "$status"
expect_same "an unknown option's first line" "algebra-duomara: unknown option '--no-such-option'" "$(head -n1 <<<"$err")"

# Each language of the source's po/LINGUAS is installed, speaks its own
# words, and names the game in the desktop entry.
linguas="$(dirname "$0")/../../po/LINGUAS"
english_help="$("${no_display[@]}" LANG=C.UTF-8 "$usr/bin/algebra-duomara" --help)"
for lang in $(grep -E '^[a-z]' "$linguas" 2>/dev/null); do
    [ -f "$usr/share/locale/$lang/LC_MESSAGES/algebra-duomara.mo" ] || fail "not installed: the $lang catalogue"
    [ "$("${no_display[@]}" LANG=C.UTF-8 "$usr/bin/algebra-duomara" --lang "$lang" --help)" != "$english_help" ] \
        || fail "--lang $lang --help is in English"
    grep -q "^Comment\[$lang\]=" "$usr/share/applications/$id.desktop" || fail "the desktop entry has no $lang comment"
    grep -q "<summary xml:lang=\"$lang\">" "$usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo has no $lang summary"
done

# The desktop entry's command line, as the menu runs it, is one the program accepts.
desktop="$usr/share/applications/$id.desktop"
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
read -r -a exec_words <<<"$exec_line"
expect_same "the desktop entry's program" algebra-duomara "${exec_words[0]}"
expect_same "the desktop entry's command line" "Algebra - Duomara $version" \
    "$("${no_display[@]}" "$usr/bin/${exec_words[0]}" "${exec_words[@]:1}" --version)"

out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
out="$(appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" 2>&1)" \
    || fail "appstreamcli validate: $out"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo names no release $version"
expect_same "the metainfo's licences" "CC0-1.0 GPL-3.0-or-later" \
    "$(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p; s|.*<project_license>\(.*\)</project_license>.*|\1|p' \
        "$usr/share/metainfo/$id.metainfo.xml" | paste -sd' ')"
out="$(appstreamcli validate-tree --no-net "$root" 2>&1)" || fail "appstreamcli validate-tree: $out"

# The manual page reads without complaint.
out="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man6/algebra-duomara.6.gz" 2>&1 >/dev/null)" \
    || fail "man: $out"
[ -z "$out" ] || fail "man says: $out"

[ "$failures" -eq 0 ] && echo "installed tree: all checks passed"
exit "$((failures > 0))"
