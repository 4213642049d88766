#!/usr/bin/env python3
"""Writes assets/src/game_background.svg: the game screen's backdrop with a
raised box behind each group of controls. The boxes are given as clockwise
outlines in pixels of the 800 x 600 screen, a few pixels outside the controls
they hold."""
import sys

BOXES = [
    ("panel picture", [(5, 5), (314, 5), (314, 370), (5, 370)]),
    ("title strip", [(317, 5), (796, 5), (796, 36), (317, 36)]),
    ("panel area", [(317, 41), (796, 41), (796, 319), (317, 319)]),
    ("year, weekday and day", [(317, 331), (675, 331), (675, 366), (317, 366)]),
    ("next day", [(678, 325), (796, 325), (796, 372), (678, 372)]),
    ("panel buttons", [(5, 380), (796, 380), (796, 437), (5, 437)]),
    ("portrait and name", [(5, 443), (148, 443), (148, 597), (5, 597)]),
    ("status headings and values, with the still line",
     [(151, 443), (503, 443), (503, 562), (796, 562), (796, 597), (151, 597)]),
    ("navigation buttons", [(507, 443), (796, 443), (796, 557), (507, 557)]),
]

BACKDROP = "#8a7c8a"
FACE = "#d6d3cc"
LIGHT = "#fbfaf7"
DARK = "#7a7478"
OUTLINE = "#4c434c"


def path(points):
    return "M" + " L".join(f"{x} {y}" for x, y in points) + " Z"


def inward(a, b):
    """The inward offset of the bevel for the edge a -> b of a clockwise outline."""
    dx = (b[0] > a[0]) - (b[0] < a[0])
    dy = (b[1] > a[1]) - (b[1] < a[1])
    return -dy * 1.5, dx * 1.5


def bevel(points):
    """The light and the dark bevel lines, each a run of edges joined at
    mitred corners and cut square where light meets dark, so no line pokes
    past a corner."""
    n = len(points)
    inset = []
    for i, (x, y) in enumerate(points):
        before = inward(points[i - 1], (x, y))
        after = inward((x, y), points[(i + 1) % n])
        inset.append((x + before[0] + after[0], y + before[1] + after[1]))
    kinds = []
    for i in range(n):
        dx, dy = inward(points[i], points[(i + 1) % n])
        kinds.append("light" if dy > 0 or dx > 0 else "dark")
    # Start at an edge whose kind differs from the one before it.
    start = next((i for i in range(n) if kinds[i] != kinds[i - 1]), 0)
    runs = {"light": [], "dark": []}
    i = 0
    while i < n:
        kind = kinds[(start + i) % n]
        run = [inset[(start + i) % n]]
        while i < n and kinds[(start + i) % n] == kind:
            run.append(inset[(start + i + 1) % n])
            i += 1
        runs[kind].append("M" + " L".join(f"{x} {y}" for x, y in run))
    return " ".join(runs["light"]), " ".join(runs["dark"])


out = ['<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600" viewBox="0 0 800 600">',
       "  <!-- Game screen: a flat grey-mauve backdrop with raised light-grey boxes",
       "       behind each group of controls (written by tools/game_background.py) -->",
       f'  <rect x="0" y="0" width="800" height="600" fill="{BACKDROP}"/>']
for name, points in BOXES:
    d = path(points)
    light, dark = bevel(points)
    out += [f"  <!-- {name} -->",
            f'  <path d="{d}" fill="#5a4e5a" opacity="0.6" transform="translate(2 2)"/>',
            f'  <path d="{d}" fill="{FACE}" stroke="{OUTLINE}" stroke-width="1"/>',
            f'  <path d="{light}" stroke="{LIGHT}" stroke-width="2" fill="none" stroke-linecap="butt" stroke-linejoin="miter"/>',
            f'  <path d="{dark}" stroke="{DARK}" stroke-width="2" fill="none" stroke-linecap="butt" stroke-linejoin="miter"/>']
out.append("</svg>")
open(sys.argv[1] if len(sys.argv) > 1 else "game_background.svg", "w").write("\n".join(out) + "\n")
