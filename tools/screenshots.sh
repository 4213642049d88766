#!/usr/bin/env bash
# Takes docs/screenshots/{main-menu,identity,identity-code,game-still-shop,end-screen,topplista,help}.png at scale 1 and
# *-scale2.png at scale 2, under a private Xvfb display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target drankbaronen_screenshots drankbaronen
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
for scale in 1 2; do
    suffix=""
    [ "$scale" = 2 ] && suffix="-scale2"
    DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
        build/default/tests/drankbaronen_screenshots build/default/game docs/screenshots "$suffix"
done
