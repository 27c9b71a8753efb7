#!/bin/bash
# The custom brush in the real program, in the planar format k, the packed f and the
# banked w, each on a picture of its own colours loaded with -f: b picks up a dragged
# rectangle, a click stamps it elsewhere, and there the block equals the picked-up one
# pixel for pixel except where the picked-up pixel is the background colour 0, which shows
# what was under it. Then x, x, y, y, four z and h, H give the brush back bit for bit: its
# second stamp equals the first.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
set -e

passed=0
while read -r letter width height colours; do
  make_picture "$WORK/$letter" "$width" "$height" "$colours"
  away="move $((width - 4)) $((height - 4))\nwait 1\n"
  script="${away}shot base.png\nkey b\nwait 1\ndrag 20 30 59 59\nwait 1\n"
  script+="move 150 100\nwait 1\nclick 150 100\nwait 1\n"
  for key in x x y y z z z z h H; do script+="key $key\nwait 1\n"; done
  script+="move 230 150\nwait 1\nclick 230 150\nwait 1\n${away}shot after.png\nkey Q\nwait 1\n"
  session "$letter" "$script" "$letter" -f pic.lbm
  printed_nothing
  "$PYTHON" - "$width" "$height" <<'PY' || fail "$letter: the stamped blocks"
import sys
from PIL import Image
w, h = 40, 30
base = Image.open("base.png").convert("RGB").load()
after = Image.open("after.png").convert("RGB").load()
# The view starts under the menu bar: the pick-up's page rectangle is the screen's.
problems = []
for cx, cy in ((150, 100), (230, 150)):
    left, top = cx - w // 2, cy - h // 2
    for y in range(h):
        for x in range(w):
            source = base[20 + x, 30 + y]
            want = base[left + x, top + y] if source == (0, 0, 0) else source
            if after[left + x, top + y] != want:
                problems.append(f"stamp at ({cx}, {cy}): pixel ({x}, {y}) is {after[left + x, top + y]}, expected {want}")
transparent = sum(base[20 + x, 30 + y] == (0, 0, 0) for y in range(h) for x in range(w))
if transparent == 0:
    problems.append("no background pixel in the picked-up block")
sys.exit("; ".join(problems[:3]) or None)
PY
  passed=$((passed + 1))
done <<'CASES'
k 640 480 16
f 320 200 256
w 1024 768 256
CASES
echo "$passed passed, 0 failed"
