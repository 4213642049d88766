#!/usr/bin/env bash
# Builds the Debian package from the built tree and checks it as a player's
# system sees it: the control fields, the file list and its modes, lintian,
# the manual page; then unpacks it into a scratch root and runs the installed program:
# --version and --help without a display, a headless start that stays up, and
# under a real X server "Nytt spel", which must move it into the installed
# data folder. Nothing may be written below the installed root.
# Usage: package_test.sh <cpack> <CPackConfig.cmake> <version> <application id>
set -euo pipefail

cpack="$1" config="$2" version="$3" id="$4"
work="$(mktemp -d)"
cleanup() {
    [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cpack" --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
arch="$(dpkg --print-architecture)"
deb="$work/out/drankbaronen_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$work/out"; echo "FAIL: no package named $(basename "$deb")"; exit 1; }

# Control fields: field, and a value it must equal (=) or name among its
# comma-separated entries (~).
while read -r field how value; do
    actual="$(dpkg-deb -f "$deb" "$field")"
    case "$how" in
        =) [ "$actual" = "$value" ] || fail "$field is '$actual', not '$value'" ;;
        ~) grep -qE "(^|, )$value( \(|,|$)" <<<"$actual" || fail "$field '$actual' lacks $value" ;;
    esac
done <<EOF
Package = drankbaronen
Version = $version
Architecture = $arch
Section = games
Priority = optional
Depends ~ libqt6widgets6
Depends ~ libqt6gui6
Depends ~ libqt6core6
Depends ~ libc6
Depends ~ fonts-liberation
Depends ~ fonts-dejavu-core
EOF
for field in Maintainer Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field"
done

# The file list: mode, owner and path of every entry.
dpkg-deb -c "$deb" | sed -E 's/^(\S+)\s+(\S+)\s+\S+\s+\S+\s+\S+\s+(.*)$/\1 \2 \3/' >"$work/list"
while read -r mode owner path; do
    case "$path" in ./usr/*) ;; *) fail "$path is outside /usr" ;; esac
    [ "$owner" = "root/root" ] || fail "$path belongs to $owner"
    [ "${mode:5:1}${mode:8:1}" = "--" ] || fail "$path is writable by others ($mode)"
    case "${mode:3:1}${mode:6:1}" in *s* | *S*) fail "$path is set-id ($mode)" ;; esac
    case "$path" in *"sparade spel"*) fail "$path: no saved-game folder is installed" ;; esac
done <"$work/list"
# Paths that must be there, with the mode they must have.
while read -r mode path; do
    grep -qxF -- "$mode root/root $path" "$work/list" || fail "missing or wrong: $mode $path"
done <<EOF
-rwxr-xr-x ./usr/games/drankbaronen
-rw-r--r-- ./usr/share/games/drankbaronen/logos/001/001.jpg
-rw-r--r-- ./usr/share/games/drankbaronen/logos/004/004.jpg
-rw-r--r-- ./usr/share/games/drankbaronen/brännare/004.jpg
-rw-r--r-- ./usr/share/games/drankbaronen/bilder/mäskrummet.gif
-rw-r--r-- ./usr/share/applications/$id.desktop
-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml
-rw-r--r-- ./usr/share/icons/hicolor/48x48/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/64x64/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/128x128/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg
-rw-r--r-- ./usr/share/man/man6/drankbaronen.6.gz
-rw-r--r-- ./usr/share/doc/drankbaronen/copyright
-rw-r--r-- ./usr/share/doc/drankbaronen/changelog.gz
drwxr-xr-x ./usr/share/games/drankbaronen/
EOF

# Debian's own checks of a package report nothing, down to the
# informational and pedantic tags. The package's override of the spelling
# check on the program's bytes is used only when they happen to spell a
# misspelt word: an unused one is no fault.
if command -v lintian >/dev/null; then
    lintian --display-info --pedantic --fail-on error,warning,info,pedantic --suppress-tags unused-override \
        "$deb" >"$work/lintian.log" 2>"$work/lintian.err" ||
        fail "lintian fails the package"
    [ ! -s "$work/lintian.log" ] || fail "lintian reports: $(cat "$work/lintian.log")"
fi

root="$work/root"
dpkg -x "$deb" "$root"
find "$root" -printf '%M %p\n' | sort >"$work/before"

# The menu entry starts the program by its name and shows the installed icon.
desktop="$root/usr/share/applications/$id.desktop"
grep -qx "Exec=drankbaronen" "$desktop" || fail "the menu entry does not start drankbaronen"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the icon $id"
# Every icon is a PNG of its size.
for size in 48 64 128 256; do
    file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
        fail "the ${size}x${size} icon is not a PNG of that size"
done
# The manual page renders without a warning.
if command -v groff >/dev/null; then
    warnings="$(zcat "$root/usr/share/man/man6/drankbaronen.6.gz" | groff -man -Tutf8 -ww -z 2>&1)"
    [ -z "$warnings" ] || fail "the manual page: $warnings"
fi

# The installed program, with the player's data in a scratch home.
game="$root/usr/games/drankbaronen"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
# --version and --help answer without any display.
answer="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$game" --version 2>&1)" ||
    fail "--version failed: $answer"
[ "$answer" = "drankbaronen $version" ] || fail "--version says '$answer'"
answer="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$game" --help 2>&1)" || fail "--help failed: $answer"
grep -q -- "--lang <sv|en>" <<<"$answer" || fail "--help does not name --lang: $answer"
# The answer is in the system's language: Swedish for Swedish and for the C
# locale, English for any other.
for case in sv_SE.UTF-8:Användning C:Användning en_US.UTF-8:Usage de_DE.UTF-8:Usage; do
    locale="${case%%:*}"
    answer="$(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" \
              QT_QPA_PLATFORM=xcb "$game" --help 2>&1)" || fail "--help with LANG=$locale failed: $answer"
    grep -q "^${case#*:}: drankbaronen" <<<"$answer" || fail "--help with LANG=$locale says: $answer"
done
answer="$(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=sv_SE.UTF-8 \
          QT_QPA_PLATFORM=xcb "$game" --lang en --help 2>&1)" || fail "--lang en --help failed: $answer"
grep -q "^Usage: drankbaronen" <<<"$answer" || fail "--lang en --help says: $answer"
# A headless start shows the main menu and stays up until stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$game" >"$work/offscreen.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { fail "the installed game ended by itself ($status)"; cat "$work/offscreen.log"; }

# Under a real X server: the main menu shows, "Nytt spel" takes the game into
# the installed data folder (where the identity screen finds its portraits),
# and a game left with "Avsluta" is kept in the player's own folder.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    (
        export DISPLAY=":$(cat "$work/display")"
        unset QT_QPA_PLATFORM
        cd /
        "$game" >"$work/xcb.log" 2>&1 &
        game_pid=$!
        trap 'kill $game_pid 2>/dev/null || true' EXIT
        data="$(cd "$root/usr/share/games/drankbaronen" && pwd -P)"
        menu=""
        for _ in $(seq 100); do
            menu="$(xdotool search --onlyvisible --name '^Drankbaronen$' 2>/dev/null | head -1)" && [ -n "$menu" ] && break
            sleep 0.1
        done
        [ -n "$menu" ] || { echo "FAIL: no main menu on screen"; cat "$work/xcb.log"; exit 1; }
        # "Nytt spel", tried again while a click reaches a window still being mapped.
        entered=""
        for _ in 1 2 3 4 5; do
            xdotool mousemove --window "$menu" 328 436 click 1
            for _ in $(seq 20); do
                [ "$(readlink "/proc/$game_pid/cwd")" = "$data" ] && entered=yes && break
                sleep 0.1
            done
            [ -n "$entered" ] && break
        done
        [ -n "$entered" ] || {
            echo "FAIL: after Nytt spel the game is in $(readlink "/proc/$game_pid/cwd"), not $data"
            exit 1
        }
        # "Klar", then "Avsluta" on the game screen: the game left is kept in
        # the player's own saved-game folder, which only the player may enter.
        identity="$(xdotool search --onlyvisible --name '^Identitet inställningar$' 2>/dev/null | head -1)"
        for _ in 1 2 3 4 5; do
            xdotool mousemove --window "$identity" 460 336 click 1
            sleep 0.3
            screen=""
            for id in $(xdotool search --onlyvisible --name '^Drankbaronen$' 2>/dev/null); do
                xdotool getwindowgeometry "$id" | grep -q "Geometry: 800x" && screen="$id"
            done
            [ -n "$screen" ] && break
        done
        [ -n "$screen" ] || { echo "FAIL: no game screen after Klar"; exit 1; }
        for _ in 1 2 3 4 5; do
            xdotool mousemove --window "$screen" 580 472 click 1
            for _ in $(seq 20); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
            kill -0 "$game_pid" 2>/dev/null || break
        done
        saves="$XDG_DATA_HOME/drankbaronen/sparade spel"
        [ -f "$saves/Senast spelat" ] || { echo "FAIL: no Senast spelat in $saves"; exit 1; }
        [ "$(stat -c %a "$saves")" = 700 ] || { echo "FAIL: $saves is $(stat -c %a "$saves")"; exit 1; }
        [ "$(stat -c %a "$saves/Senast spelat")" = 600 ] || { echo "FAIL: the save is not 0600"; exit 1; }
        exit 0
    ) || failures=$((failures + 1))
fi

# Running the game wrote nothing below the installed root.
find "$root" -printf '%M %p\n' | sort >"$work/after"
diff "$work/before" "$work/after" >"$work/diff" || { fail "the game changed its installed files:"; cat "$work/diff"; }

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "the package and the installed game passed"
