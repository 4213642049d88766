#!/bin/sh
# Renders the program's own pictures in assets/ from their drawings in
# assets/src/. The PNG files are kept in the repository, so a build needs
# none of this; run it after changing a drawing.
set -e
cd "$(dirname "$0")/../assets"
python3 ../tools/game_background.py src/game_background.svg
rsvg-convert -w 800 -h 600 -o menu_background.png src/menu_background.svg
rsvg-convert -w 800 -h 600 -o game_background.png src/game_background.svg
rsvg-convert -w 109 -h 53 -o spela_vidare_disabled.png src/spela_vidare_disabled.svg
rsvg-convert -w 100 -h 152 -o customer.png src/customer.svg
rsvg-convert -w 256 -h 256 -o icon.png src/icon.svg
