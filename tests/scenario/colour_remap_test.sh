#!/bin/bash
# The colour index commands of the mISc. menu on a picture loaded with -f: "bG <-> fG cOLOr"
# on the picture, answered OK, exchanges colours 0 and 1 everywhere in the page view, and
# again ("a") gives the picture back (k and the banked w, whose page is in expanded
# memory). In k, "rEMAp cLRz" on the picture maps every colour of the palette before the
# load (the 16 standard colours) to the nearest colour of the picture's palette, and a
# second remap changes nothing.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
set -e

# The mISc. title at x 372-419 in k and w; its items 16 high from y 16; releasing on an
# item with sub-items chooses the first, the picture.
menu_item() { echo "move 390 8\nwait 1\ndown\nwait 1\nmove 390 $((8 + 16 * $1))\nwait 1\nup\nwait 1\n"; }

passed=0
while read -r letter width height colours; do
  make_picture "$WORK/$letter" "$width" "$height" "$colours"
  away="move $((width - 4)) $((height - 4))\nwait 1\n"
  script="${away}shot base.png\n$(menu_item 8)key Enter\nwait 1\n${away}shot once.png\n"
  script+="key a\nwait 1\nkey Enter\nwait 1\n${away}shot twice.png\n"
  [ "$letter" = k ] && script+="$(menu_item 11)key Enter\nwait 1\n${away}shot remap1.png\n$(menu_item 11)key Enter\nwait 1\n${away}shot remap2.png\n"
  session "$letter" "${script}key Q\nwait 1\n" "$letter" -f pic.lbm
  "$PYTHON" - "$letter" "$width" "$height" "$QP_SOURCE/tests/scenario" <<'PY' || fail "$letter: the colours"
import os, sys
from PIL import Image
sys.path.insert(0, sys.argv[4])
from main_screen import Layout
letter, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
vx, vy, vw, vh = Layout(letter, width, height, 256 if letter == "w" else 16).view
colours = list(Image.open("map.ppm").convert("RGB").getdata())
shown = [tuple((v >> 2) * 255 / 63 for v in c) for c in colours]

def index_of(c):
    return min(range(len(shown)), key=lambda i: sum(abs(a - b) for a, b in zip(c, shown[i])))

# Every third pixel of the page view, as the index of the colour it shows.
def view(name):
    im = Image.open(name).convert("RGB")
    seen = {}
    return [seen.setdefault(c, index_of(c)) for c in
            (im.getpixel((x, y)) for y in range(vy, vy + vh, 3) for x in range(vx, vx + vw, 3))]

base, once, twice = view("base.png"), view("once.png"), view("twice.png")
problems = []
if twice != base:
    problems.append("exchanging twice did not give the picture back")
table = {}
for b, o in zip(base, once):
    table.setdefault(b, set()).add(o)
for b, o in table.items():
    want = 1 if b == 0 else 0 if b == 1 else b
    if o != {want}:
        problems.append(f"{b} became {o}, expected {want}")
if os.path.exists("remap1.png"):
    standard = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]
    rgb = [((s >> 16) & 255, (s >> 8) & 255, s & 255) for s in standard]
    nearest = [min(range(16), key=lambda j: sum(abs(a - b) for a, b in zip(rgb[i], colours[j]))) for i in range(16)]
    remap1, remap2 = view("remap1.png"), view("remap2.png")
    for b, r in zip(base, remap1):
        want = nearest[b]
        if r != want:
            problems.append(f"remap: {b} became {r}, expected {want}")
            break
    if remap2 != remap1:
        problems.append("a second remap changed the picture")
sys.exit("; ".join(problems[:4]) or None)
PY
  passed=$((passed + 1))
done <<'CASES'
k 640 480 16
w 1024 768 256
CASES
echo "$passed passed, 0 failed"
