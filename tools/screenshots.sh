#!/usr/bin/env bash
# Takes docs/screenshots/{main-menu,identity,identity-code,game-still-shop,bank-panel,game-days-left,end-screen,end-screen-rewound,
# dagbok,topplista,statistik,help,load-dialog}.png at scale 1 and *-scale2.png at scale 2, and in English
# {main-menu,game-days-left,dagbok,statistik}-en{,-scale2}.png, and {game-days-left,end-screen,dagbok}-{dark,contrast}.png
# in a dark and a high-contrast theme's colours, and Inställningar and a first-week tip at the game's own
# sizes of 100 and 200 %, {settings,first-week-tip}{,-en}{,-200}.png, under a private Xvfb display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target drankbaronen_screenshots drankbaronen
# A display of its own, whichever number is free (Xvfb names it), with room
# for the largest window at scale 2 with a frame around it.
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1920x1500x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; exit 1; }
display=":$(cat "$work/display")"
# A window manager, so the window in front is the active one and shows its
# focus frame.
wm=""
if command -v openbox >/dev/null; then
    DISPLAY=$display openbox >/dev/null 2>&1 &
    wm=$!
    trap 'kill $wm; kill $xvfb; rm -rf "$work"' EXIT
    sleep 1
fi
for language in sv en; do
    for scale in 1 2; do
        suffix=""
        [ "$scale" = 2 ] && suffix="-scale2"
        DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
            build/default/tests/drankbaronen_screenshots build/default/game docs/screenshots "$suffix" "$language"
    done
done
# The last days, the end screen and the Dagbok in a dark and a high-contrast
# desktop theme's colours.
for theme in dark contrast; do
    DISPLAY=$display QT_QPA_PLATFORM=xcb \
        build/default/tests/drankbaronen_screenshots build/default/game docs/screenshots "" sv "$theme"
done
