#!/bin/bash
# Every screen format the emulated VGA with its VESA BIOS can show starts headless: the shot
# taken when the script runs out has the format's size, the empty picture fills the page
# view (the screen below the menu bar and left of the toolbox) in the background colour
# (colour 0 of the mode's power-on palette: black), and the arrow pointer is drawn in white
# at the centre, its hot spot (the top-left corner) on the middle pixel, over the brush
# that the freehand tool shows there (F8 keeps the pointer over the page with the brush).
source "$(dirname "$0")/common.sh"
set -e
PROGRAM="$QP_BUILD/quolpaint"
# F8 keeps the pointer over the page while the freehand tool shows its brush there.
printf 'key F8\n' >"$WORK/f8.txt"

check_shot() {
  "$PYTHON" - "$@" <<'PY'
import sys
from PIL import Image
sys.path.insert(0, sys.argv[5])
from main_screen import Layout, under_brush
path, width, height, letter = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
view = Layout(letter, width, height, 16)
im = Image.open(path).convert("RGB")
if im.size != (width, height):
    sys.exit(f"size {im.size}, expected {(width, height)}")
px = im.load()
cx, cy = width // 2, height // 2
pointer = {(x, y) for y in range(cy, cy + 16) for x in range(cx, cx + 16)}
stray = [(x, y) for y in range(height) for x in range(width)
         if view.in_view(x, y) and (x, y) not in pointer and not under_brush(x, y, cx, cy)
         and px[x, y] != (0, 0, 0)]
if stray:
    sys.exit(f"{len(stray)} pixels other than the background, first at {stray[0]}")
white = {(x, y) for x, y in pointer if px[x, y] == (255, 255, 255)}
if (cx + 1, cy + 2) not in white or (cx, cy) in white:
    sys.exit(f"no arrow at the centre: white pixels {sorted(white)[:8]}")
PY
}

passed=0
while read -r letter width height; do
  mkdir -p "$WORK/$letter"
  cd "$WORK/$letter"
  run "$PROGRAM" --headless --shot-at-exit "$WORK/$letter.png" --script "$WORK/f8.txt" "$letter" \
    >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$letter: status $status: $(cat "$WORK/stderr")"
  [ ! -s "$WORK/stdout" ] || fail "$letter: printed '$(cat "$WORK/stdout")'"
  message=$(check_shot "$WORK/$letter.png" "$width" "$height" "$letter" "$QP_SOURCE/tests/scenario" 2>&1) ||
    fail "$letter: $message"
  passed=$((passed + 1))
done <<'FORMATS'
c 320 200
d 640 200
e 640 350
f 320 200
g 640 480
h 320 200
i 640 200
j 640 350
k 640 480
p 640 400
q 640 480
r 800 600
s 800 600
t 800 600
u 1024 768
v 1024 768
w 1024 768
FORMATS
echo "$passed passed, 0 failed"
