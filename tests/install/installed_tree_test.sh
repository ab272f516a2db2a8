#!/usr/bin/env bash
# Installs the build into a temporary root, as a package would under /usr,
# and checks the installed tree: the program answers from there without a
# display and without Qt, writes the report, and starts the window program
# from its private folder, which finds the sound library and the catalogues;
# the desktop entry and the AppStream metadata pass their validators and
# name the licence, and the README is installed for reading and printing.
# Usage: installed_tree_test.sh <build-dir> <application-id> <version>
#            <window-program-dir> <window-program-name> <sound-dir-from-window-program>
set -euo pipefail
build="$1" id="$2" version="$3" window_dir="$4" window_name="$5" sound_dir="$6"
root="$(mktemp -d)"
game=""
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$root"' EXIT
cd "$root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

expect_same() {  # what expected actual
    [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
}

window="$usr/$window_dir/$window_name"
for f in bin/algebra-duomara "$window_dir/$window_name" "$window_dir/$sound_dir/libduo_sound.so" \
         "share/applications/$id.desktop" \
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

# The program people start needs neither Qt nor fontconfig, and neither
# program carries a search path for libraries.
needed="$(readelf -d "$usr/bin/algebra-duomara" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | paste -sd' ')"
[ -n "$needed" ] || fail "readelf lists no library algebra-duomara needs"
case " $needed " in
    *libQt6* | *libfontconfig*) fail "algebra-duomara needs Qt or fontconfig: $needed" ;;
esac
for program in "$usr/bin/algebra-duomara" "$window"; do
    ! readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)' || fail "$program carries a library search path"
done

# The report, from the installed tree.
mkdir "$root/class"
printf '"Ann","05-13-2026",203,#FALSE#,850,30,0\r\n' >"$root/class/amath.txt"
expect_same "the report" "$(printf '%s\r\n' \
    "Player,Games,First played,Last played,Highest score,Last game,Average of last 10,Rank,Next recommended game" \
    "Ann,1,2026-05-13,2026-05-13,850,Level 2  any of three functions; Calculate Value; Ten Problem Game,850,LEARNER,Algebra Game...Level 2...Choose Formula " | od -c)" \
    "$("${no_display[@]}" "$usr/bin/algebra-duomara" --report --data-dir "$root/class" | od -c)"

# Each language of the source's po/LINGUAS is installed, speaks its own
# words from either program, and names the game in the desktop entry.
linguas="$(dirname "$0")/../../po/LINGUAS"
english_help="$("${no_display[@]}" LANG=C.UTF-8 "$usr/bin/algebra-duomara" --help)"
for lang in $(grep -E '^[a-z]' "$linguas" 2>/dev/null); do
    [ -f "$usr/share/locale/$lang/LC_MESSAGES/algebra-duomara.mo" ] || fail "not installed: the $lang catalogue"
    help="$("${no_display[@]}" LANG=C.UTF-8 "$usr/bin/algebra-duomara" --lang "$lang" --help)"
    [ "$help" != "$english_help" ] || fail "--lang $lang --help is in English"
    expect_same "the window program's --lang $lang --help" "$help" \
        "$("${no_display[@]}" LANG=C.UTF-8 "$window" --lang "$lang" --help)"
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

# A game: the program hands its process over to the installed window
# program, which finds its sound library (it writes the title's sound into
# its temporary folder) and ends on SIGTERM as a quit does.
mkdir -p "$root/game/tmp" "$root/game/run" "$root/game/data"
chmod 700 "$root/game/run"
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$root/home" QT_QPA_PLATFORM=offscreen TMPDIR="$root/game/tmp" \
    XDG_RUNTIME_DIR="$root/game/run" DBUS_SESSION_BUS_ADDRESS="unix:path=$root/game/no-bus" \
    PULSE_SERVER="unix:$root/game/no-server" "$usr/bin/algebra-duomara" --data-dir "$root/game/data" \
    >/dev/null 2>"$root/game/err" &
game=$!
for _ in $(seq 300); do
    compgen -G "$root/game/tmp/Algebra - Duomara-*/*.wav" >/dev/null && break
    sleep 0.1
done
expect_same "the game's program file" "$(realpath "$window")" "$(readlink "/proc/$game/exe" || true)"
compgen -G "$root/game/tmp/Algebra - Duomara-*/*.wav" >/dev/null \
    || fail "the game wrote no sound within 30 s: $(cat "$root/game/err")"
kill -TERM "$game" 2>/dev/null || true
set +e
wait "$game"
status=$?
set -e
game=""
expect_same "the game's status after SIGTERM" 143 "$status"
expect_same "the game's temporary folder at its end" "" "$(ls -A "$root/game/tmp")"

# The manual page reads without complaint.
out="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man6/algebra-duomara.6.gz" 2>&1 >/dev/null)" \
    || fail "man: $out"
[ -z "$out" ] || fail "man says: $out"

[ "$failures" -eq 0 ] && echo "installed tree: all checks passed"
exit "$((failures > 0))"
