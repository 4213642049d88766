#!/bin/sh
# Renders the program's own pictures in assets/ from their drawings in
# assets/src/. The PNG files are kept in the repository, so a build needs
# none of this; run it after changing a drawing.
set -e
cd "$(dirname "$0")/../assets"
python3 ../tools/game_background.py src/game_background.svg
# The main menu is shown at start-up: a JPEG decodes several times faster.
rsvg-convert -w 800 -h 600 src/menu_background.svg | convert-im6.q16 png:- -quality 92 menu_background.jpg
rsvg-convert -w 800 -h 600 -o game_background.png src/game_background.svg
rsvg-convert -w 109 -h 53 -o spela_vidare_disabled.png src/spela_vidare_disabled.svg
rsvg-convert -w 100 -h 152 -o customer.png src/customer.svg
rsvg-convert -w 256 -h 256 -o icon.png src/icon.svg
# Windows carry a small icon: decoding the large one at every start costs.
rsvg-convert -w 48 -h 48 -o window_icon.png src/icon.svg
# Twice the size, for screens of a device pixel ratio above 1: the program
# shows these there (compressed; only the ones above are kept decoded).
rsvg-convert -w 1600 -h 1200 src/menu_background.svg | convert-im6.q16 png:- -quality 92 menu_background@2x.jpg
rsvg-convert -w 1600 -h 1200 -o game_background@2x.png src/game_background.svg
rsvg-convert -w 218 -h 106 -o spela_vidare_disabled@2x.png src/spela_vidare_disabled.svg
rsvg-convert -w 200 -h 304 -o customer@2x.png src/customer.svg
rsvg-convert -w 96 -h 96 -o window_icon@2x.png src/icon.svg

