#!/bin/bash
# Symmetry through the real program in k (640 x 480, square pixels, the centre in the
# middle of the page): the symmetry icon's right click opens "sYMMETRy oPTIONz"; in the
# cyclic kind with n points one click of the freehand tool away from the centre paints n
# dabs, each the one before turned by 360/n degrees about the centre (within a pixel of the
# exact places); "/" switches the default kind, mirror with 6 points, on: 12 dabs, the
# turned ones and their mirror images; 0 points give 1 dab and 99 give 40; in the tile
# kind a short stroke is repeated at every 60 x 40 period across the view.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/requesters.sh"
source "$(dirname "$0")/symmetry.sh"
rest="move $icon_x $((icon_y + 60))\nwait 1\n"

# The requester, and where its texts are.
look_at_requester
for t in oFF cYCLIc mIRROr tILe pOINTz: wIDTh: hEIGHt: '[pLACe cENTEr]' '[cANCEl]' '[OK]'; do
  grep -q "^$(printf '%s' "$t" | sed 's/\[/\\[/; s/\]/\\]/')"$'\t' "$WORK/texts" || fail "the requester does not show $t: $(cat "$WORK/texts")"
done
tile=$(text_at "$WORK/look/req.png" tILe)

# The dab: page point (470, 180), 150 right of and 60 above the centre (320, 240).
dab="move $((view_x + 470)) $((view_y + 180))\nwait 1\nclick $((view_x + 470)) $((view_y + 180))\nwait 1\n"

# dabs SHOT: the middles of the separate blots of ink in the page view, "x y" a line.
dabs() {
  "$PYTHON" - "$1" "$view_x" "$view_y" "$view_w" "$view_h" "$QP_SOURCE/tests/scenario" <<'PY'
import sys
from PIL import Image
sys.path.insert(0, sys.argv[6])
from blots import blot_middles
im = Image.open(sys.argv[1]).convert("RGB")
vx, vy, vw, vh = map(int, sys.argv[2:6])
px = im.load()
ink = {(x, y) for y in range(vy, vy + vh) for x in range(vx, vx + vw) if px[x, y] != (0, 0, 0)}
for x, y in blot_middles(ink):
    print(x - vx, y - vy)
PY
}

# expect_turns NAME FILE N MIRROR: FILE holds exactly the N turned places of the dab (and
# their mirror images about x = 320 with MIRROR 1), each within a pixel.
expect_turns() {
  "$PYTHON" - "$@" <<'PY' || fail "$1: the dabs are not where the turns put them"
import math, sys
name, path, n, mirror = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4] == "1"
got = [tuple(map(float, line.split())) for line in open(path)]
want = []
for i in range(n):
    a = 2 * math.pi * i / n
    x = 320 + 150 * math.cos(a) - 60 * math.sin(a)
    y = 240 - 60 * math.cos(a) - 150 * math.sin(a)
    want.append((x, y))
    if mirror:
        want.append((640 - x, y))
if len(got) != len(want):
    sys.exit(f"{name}: {len(got)} dabs, expected {len(want)}")
for w in want:
    near = min(got, key=lambda g: math.hypot(g[0] - w[0], g[1] - w[1]))
    if abs(near[0] - w[0]) > 1.01 or abs(near[1] - w[1]) > 1.01:
        sys.exit(f"{name}: expected a dab at {w}, nearest {near}")
PY
}

for case in "4 4" "5 5" "7 7" "12 12" "0 1" "99 40"; do
  read -r typed n <<<"$case"
  session "cyclic$typed" "$(cyclic_with "$typed")${dab}${rest}shot dab.png\nkey Q\n" k
  dabs "$WORK/cyclic$typed/dab.png" >"$WORK/cyclic$typed/dabs"
  expect_turns "cyclic $typed" "$WORK/cyclic$typed/dabs" "$n" 0
done

# "/" with the default kind: mirror, 6 points; "/" again switches it off.
session mirror "move 300 300\nwait 1\nkey /\nwait 1\n${dab}${rest}shot dab.png\nkey /\nwait 1\nclick $((view_x + 100)) $((view_y + 400))\nwait 1\n${rest}shot off.png\nkey Q\n" k
dabs "$WORK/mirror/dab.png" >"$WORK/mirror/dabs"
expect_turns "mirror" "$WORK/mirror/dabs" 6 1
dabs "$WORK/mirror/off.png" >"$WORK/mirror/off"
[ "$(wc -l <"$WORK/mirror/off")" -eq 13 ] || fail "/ did not switch symmetry off: $(wc -l <"$WORK/mirror/off") dabs"

# Tile: a short stroke inside one 60 x 40 tile is repeated at every period.
stroke="move $((view_x + 200)) $((view_y + 200))\nwait 1\ndrag $((view_x + 200)) $((view_y + 200)) $((view_x + 215)) $((view_y + 210))\nwait 1\n"
session tile "${open_requester}click $tile\nwait 1\nkey Enter\nwait 1\n${stroke}${rest}shot tile.png\nkey Q\n" k
"$PYTHON" - "$WORK/tile/tile.png" "$view_x" "$view_y" "$view_w" "$view_h" <<'PY' || fail "tile: the stroke is not repeated at the tile period"
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
vx, vy, vw, vh = map(int, sys.argv[2:6])
px = im.load()
ink = lambda x, y: px[vx + x, vy + y] != (0, 0, 0)
count = sum(ink(x, y) for y in range(vh) for x in range(vw))
# One stroke's worth in every whole tile of the view.
tiles = (vw // 60) * (vh // 40)
if count < tiles * 15:
    sys.exit(f"only {count} ink pixels for {tiles} tiles")
for y in range(vh):
    for x in range(vw):
        if x + 60 < vw and ink(x, y) != ink(x + 60, y):
            sys.exit(f"({x}, {y}) and ({x + 60}, {y}) differ")
        if y + 40 < vh and ink(x, y) != ink(x, y + 40):
            sys.exit(f"({x}, {y}) and ({x}, {y + 40}) differ")
PY
echo "PASS"
