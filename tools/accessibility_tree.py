#!/usr/bin/python3
"""Lists what the desktop's screen-reader interface (AT-SPI) says of every
window and control of a running game that is on show: role, name and
description. Hidden windows and the controls of closed panels are left out,
as a screen reader leaves them out (--all lists them too). Start the game
with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 first; needs python3-pyatspi."""
import pyatspi, sys
desktop = pyatspi.Registry.getDesktop(0)
everything = '--all' in sys.argv[1:]
def walk(node, depth=0):
    try:
        role = node.getRoleName(); name = node.name; desc = node.description
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception as e:
        return
    if depth > 0 and not showing and not everything:
        return
    if depth > 0:
        print('  ' * depth + f'{role}: "{name}"' + (f' — {desc}' if desc else ''))
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1)
for app in desktop:
    if app and app.name and 'drank' in app.name.lower():
        print('application', app.name)
        walk(app)
