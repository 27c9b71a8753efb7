#!/bin/bash
# The keyboard command table in k, by what each key leaves on the screen: tool keys
# highlight their tool's toolbox icon (Space after the colour pick-up goes back to the tool
# before it), g and G switch the grid icon, the colour keys move the foreground and
# background colours (the indicator shows them), F10 hides the menu bar and the toolbox
# and brings them back, Insert and V give their alerts, p opens the palette requester (Esc
# takes it away), and every key whose command is not built yet leaves the screen exactly as
# it was.
source "$(dirname "$0")/common.sh"
set -e

# KEY ICON: the toolbox icon that shows the key's tool highlighted.
tool_keys='s 1
d 1
v 2
q 3
r 4
R 4
c 5
C 5
e 5
E 5
w 6
W 6
D 7
f 8
b 10
t 11
, 16
Space 3'
# Not built yet, or nothing to show: each leaves the screen as it was (Tab starts cycling,
# but the default ranges do not move). The brush size keys, u and K paint (the painting
# tests check them); F9, Ctrl-A, | and Alt-O show the information bar (fonts_test.sh); p
# opens the palette requester (below); F the fill-type requester (paint_gradient_test.sh); /
# switches symmetry (paint_symmetry_test.sh); ` opens the stencil requester
# (stencil_test.sh); 2-8, <, > and m switch the magnifier (its tests); L, l and S open the file requesters (files_*_test.sh); the brush keys belong to the
# brush tests. With the magnifier off and a screen-sized page, 1, n and the arrows change
# nothing.
idle_keys='F1 F2 F3 F4 F5 F6 F7 Tab 1 n Up Down
Left Right i o j J Alt+a Alt+r Alt+t'

script='move 300 300\nwait 1\nshot base.png\n'
n=0
while read -r key icon; do
  # Space finishes the colour pick-up of the key before it.
  [ "$key" = Space ] && script+='key q\nwait 1\nkey ,\nwait 1\n'
  script+="key $key\nwait 1\nshot tool$n.png\n"
  n=$((n + 1))
done <<<"$tool_keys"
script+='key d\nwait 1\nshot freehand.png\nkey g\nwait 1\nshot grid_on.png\nkey G\nwait 1\nshot grid_off.png\n'
for key in ] ')' '(' [ '}' '{'; do script+="key $key\nwait 1\nshot colour_$key.png\n"; done
script+='key F10\nwait 1\nshot hidden.png\nkey F10\nwait 1\nshot shown.png\n'
script+='key Insert\nwait 1\nshot perspective.png\nkey Enter\nwait 1\nshot after_perspective.png\n'
script+='key V\nwait 1\nshot view.png\nkey Enter\nwait 1\nshot after_view.png\n'
script+='key p\nwait 1\nshot palette.png\nkey Esc\nwait 1\nshot after_palette.png\n'
script+='key F\nwait 1\nkey Esc\nwait 1\n'
n=0
for key in $idle_keys; do
  script+="key $key\nwait 1\nshot idle$n.png\n"
  n=$((n + 1))
done
script+='key Q\nwait 1\nshot after_quit.png\n'
session keys "$script" k
printed_nothing
[ ! -e after_quit.png ] || fail "Q did not end the run"

message=$("$PYTHON" - "$QP_SOURCE/tests/scenario" "$tool_keys" "$idle_keys" 2>&1 <<'PY'

import sys
from PIL import Image
sys.path.insert(0, sys.argv[1])
from main_screen import Layout
from shot_diff import load, changed, pointer_at

layout = Layout("k", 640, 480, 16)
# The pointer and the brush that the freehand tool shows under it.
pointer = [pointer_at(300, 300), (296, 296, 9, 9)]
base = load("base.png")
ink = base.getpixel((layout.toolbox_x, layout.menu))
problems = []

def highlighted(shot):
    """The icons shown inverted: the corner of the face, which no picture covers, in ink."""
    corners = [layout.icon(i) for i in range(22)]
    return {i for i, (x, y, w, h) in enumerate(corners) if shot.getpixel((x + 1, y)) == ink}

for n, line in enumerate(sys.argv[2].splitlines()):
    key, icon = line.split()
    got = highlighted(load(f"tool{n}.png"))
    if got != {int(icon)}:
        problems.append(f"{key}: icons {sorted(got)} highlighted, expected {icon}")
if highlighted(load("grid_on.png")) != {1, 12}:
    problems.append(f"g: icons {sorted(highlighted(load('grid_on.png')))}, expected the grid and freehand")
if highlighted(load("grid_off.png")) != {1}:
    problems.append("G did not switch the grid off")

# The indicator: its inside shows the background colour, its middle the foreground colour;
# the panel's cells show colour c at index c.
def colour(c):
    x, y, w, h = layout.panel_cell(c)
    return base.getpixel((x + w // 2, y + h // 2))
ix, iy, iw, ih = layout.indicator
for key, fg, bg in (("]", 2, 0), (")", 10, 0), ("(", 2, 0), ("[", 1, 0), ("}", 1, 1), ("{", 1, 0)):
    shot = load(f"colour_{key}.png")
    shown = (shot.getpixel((ix + iw // 2, iy + ih // 2)), shot.getpixel((ix + 2, iy + 2)))
    if shown != (colour(fg), colour(bg)):
        problems.append(f"{key}: the indicator shows {shown}, expected colours {fg} and {bg}")

# F10: the empty page (black) everywhere; again, the screen as before.
hidden = load("hidden.png")
left = changed(Image.new("RGB", hidden.size), hidden, pointer)
if left is not None:
    problems.append(f"F10: the bars are still there in {left}")
if changed(load("colour_{.png"), load("shown.png"), pointer) is not None:
    problems.append("F10 twice: the screen is not as before")

for name in ("perspective", "view", "palette"):
    if changed(load("colour_{.png"), load(f"{name}.png"), pointer) is None:
        problems.append(f"{name}: no alert or requester shown")
    if changed(load("colour_{.png"), load(f"after_{name}.png"), pointer) is not None:
        problems.append(f"{name}: the screen is not back after the alert or requester")

before = load("after_palette.png")
for n, key in enumerate(sys.argv[3].split()):
    if changed(before, load(f"idle{n}.png"), pointer) is not None:
        problems.append(f"{key} changed the screen")
sys.exit("; ".join(problems) or None)
PY
) || fail "$message"
echo "1 passed, 0 failed"
