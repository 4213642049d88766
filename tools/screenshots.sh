#!/usr/bin/env bash
# Takes docs/screenshots/{main-menu,identity,identity-code,game-still-shop,bank-panel,game-days-left,end-screen,
# dagbok,topplista,statistik,help,load-dialog}.png at scale 1 and *-scale2.png at scale 2, and in English
# {main-menu,game-days-left,dagbok,statistik}-en{,-scale2}.png, under a private Xvfb display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target drankbaronen_screenshots drankbaronen
display=:$((90 + RANDOM % 100))
# Room for the largest window at scale 2 with a frame around it.
Xvfb "$display" -screen 0 1920x1500x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
for language in sv en; do
    for scale in 1 2; do
        suffix=""
        [ "$scale" = 2 ] && suffix="-scale2"
        DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
            build/default/tests/drankbaronen_screenshots build/default/game docs/screenshots "$suffix" "$language"
    done
done
