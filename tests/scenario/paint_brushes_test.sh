#!/bin/bash
# Brush sizes in the real program, in k (square pixels) and c (320 x 200, whose discs are
# built twice the size and then halved across): the default disc of size 2 paints a stroke
# 5 rows thick; three "+" make the disc of size 5 (11 rows), "." the one-pixel brush (1
# row); a right click on the brush selector, then a drag of 11 pixels from the place the
# pointer hovered at sets the disc of size 11 (23 rows). The strokes are horizontal drags on
# an empty picture, measured in the shot after each.
source "$(dirname "$0")/common.sh"
set -e

# thickness SHOT LETTER X Y: rows of column X within 30 of screen row Y that are not the
# background.
thickness() {
  "$PYTHON" - "$@" "$QP_SOURCE/tests/scenario" <<'PY'
import sys
from PIL import Image
sys.path.insert(0, sys.argv[5])
from main_screen import Layout
im = Image.open(sys.argv[1]).convert("RGB")
vx, vy, vw, vh = Layout(sys.argv[2], *im.size, 16).view
x, y0 = int(sys.argv[3]), int(sys.argv[4])
print(sum(1 for y in range(max(vy, y0 - 30), min(vy + vh, y0 + 30)) if im.getpixel((x, y)) != (0, 0, 0)))
PY
}

# brush_icon LETTER W H: the centre of the brush selector's icon.
brush_icon() {
  "$PYTHON" -c 'import sys; sys.path.insert(0, sys.argv[4]); from main_screen import Layout; print(*Layout(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), 16).icon_centre(0))' \
    "$@" "$QP_SOURCE/tests/scenario"
}

passed=0
while read -r letter width height expect; do
  read -r ix iy <<<"$(brush_icon "$letter" "$width" "$height")"
  away="move $((width - 4)) $((height - 4))\nwait 1\n"
  y=$((height / 4))
  stroke() { printf 'drag 20 %d %d %d\n%bshot %s.png\n' "$1" "$((width / 3))" "$1" "$away" "$2"; }
  script="$(stroke "$y" s0)"
  script="$script\nkey +\nkey +\nkey +\n$(stroke $((y + 40)) s1)"
  script="$script\nkey .\n$(stroke $((y + 80)) s2)"
  script="$script\nclick $ix $iy right\nmove 100 $((y + 110))\nwait 1\ndrag 100 $((y + 110)) 110 $((y + 110))\n$(stroke $((y + 130)) s3)"
  session "$letter" "$script\nkey Q\n" "$letter"
  got=""
  for n in 0 1 2 3; do
    row=$((y + (n == 3 ? 130 : 40 * n)))
    got="$got $(thickness "$WORK/$letter/s$n.png" "$letter" 40 "$row")"
  done
  [ "$got" = " $expect" ] || fail "$letter: strokes$got rows thick, expected $expect"
  passed=$((passed + 1))
done <<'CASES'
k 640 480 5 11 1 23
c 320 200 5 11 1 23
CASES
echo "$passed passed, 0 failed"
