#!/usr/bin/env bash
# Starts the real game in a real X server and clicks through it with the
# mouse: "Nytt spel", "Klar", "nästa dag", the bank panel and a bank, and
# "Avsluta". The windows that appear are checked by their titles; leaving the
# game keeps it as "Senast spelat" in the game folder's saved games.
# Usage: real_window_test.sh path/to/game/bin/drankbaronen
set -euo pipefail

game="$1"
work="$(mktemp -d)"
cleanup() {
    [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM

last_played="$(dirname "$game")/../sparade spel/Senast spelat"
rm -f "$last_played"

"$game" >"$work/game.log" 2>&1 &
game_pid=$!

fail() { echo "FAIL: $*"; cat "$work/game.log"; exit 1; }

# The visible window with this exact title (and, if given, this width),
# waited for up to the given tenths of a second (100).
window() {
    local title="$1" width="${2:-}" tries="${3:-100}"
    for _ in $(seq "$tries"); do
        for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
            if [ -z "$width" ] || xdotool getwindowgeometry "$id" | grep -q "Geometry: ${width}x"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Clicks the centre of a control given in 1/1440 inch (left top width height).
click() {
    local id="$1" left="$2" top="$3" width="$4" height="$5"
    local x=$(( (left + width / 2) / 15 )) y=$(( (top + height / 2) / 15 ))
    xdotool mousemove --window "$id" "$x" "$y" click 1
    sleep 0.3
}

# Clicks a control until the window with the given title is on screen; a
# click that reaches a window still being mapped is lost, so it is tried
# again a few times before the step fails.
click_until() {
    local title="$1"
    shift
    for _ in 1 2 3 4 5; do
        click "$@"
        for _ in $(seq 20); do
            xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 && return 0
            sleep 0.1
        done
    done
    return 1
}

# Answers the message box on screen with its OK (Return, typed with the
# pointer over the box, since without a window manager the keyboard follows
# the pointer).
dismiss_message() {
    for _ in $(seq 50); do
        for id in $(xdotool search --onlyvisible --name "^Drankbaronen\$" 2>/dev/null); do
            if ! xdotool getwindowgeometry "$id" | grep -qE "Geometry: (800x600|799x561)"; then
                xdotool mousemove --window "$id" 5 5 key Return
                sleep 0.3
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

menu=$(window "Drankbaronen" 799) || fail "no main menu"
echo "main menu shown"
click_until "Identitet inställningar" "$menu" 4080 6120 1695 855 || fail "no identity screen"  # Nytt spel
identity=$(window "Identitet inställningar") || fail "no identity screen"
echo "identity screen shown"
for _ in 1 2 3 4 5; do
    click "$identity" 5400 4680 3015 735               # Klar
    screen=$(window "Drankbaronen" 800 20) && break
done
[ -n "${screen:-}" ] || fail "no game screen"
echo "game screen shown"
click "$screen" 10200 4920 1695 615                    # nästa dag
# Once in 250 days the aggressive customer turns up and locks the screen.
if danger=$(xdotool search --onlyvisible --name "^Fara\$" 2>/dev/null | head -1) && [ -n "$danger" ]; then
    click "$danger" 2640 1200 2175 495                 # Ge bort pengarna.
    dismiss_message
fi
click "$screen" 10080 5760 1815 735                    # Bank
sleep 0.2
click_until "Banken" "$screen" 8520 960 2775 495 || fail "no bank dialog"  # NeutralBanken
echo "bank dialog shown"
for _ in 1 2 3 4 5; do
    click "$screen" 7680 6720 2055 735                 # Avsluta
    for _ in $(seq 20); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null || break
done
if kill -0 "$game_pid" 2>/dev/null; then fail "the game did not end"; fi
game_pid=""
echo "the game ended"
[ -f "$last_played" ] || fail "the game left was not kept as Senast spelat"
rm -f "$last_played"
echo "the game was kept"
echo "1 passed, 0 failed"
