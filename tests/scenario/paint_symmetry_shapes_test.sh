#!/bin/bash
# A rectangle with symmetry through the real program in k (640 x 480, square pixels, the
# centre in the middle of the page): "/" switches the default kind, mirror with 6 points,
# on; the rectangle's release paints it at all 12 places, each copy the four-point polygon
# of its corners turned by a multiple of 60 degrees about the centre, and the mirror image
# of each about x = 320. The first copy is the rectangle itself, pixel for pixel; every
# edge of every copy is inked, and nothing else is. With 4 cyclic copies a filled
# rectangle is painted as its exact quarter turns about the centre, pixel for pixel. A
# rotated ellipse ("e", sized and then turned) in the mirror kind is painted as copies each
# with its mirror image, pixel for pixel: the ink is its own mirror image about x = 320.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/requesters.sh"
source "$(dirname "$0")/symmetry.sh"
rest="move $icon_x $((icon_y + 60))\nwait 1\n"

# check_ink SHOT MESSAGE: the Python check on standard input, run after ink_prelude has made
# `ink`, the set of the shot's inked page points (page view coordinates); MESSAGE when the
# check fails.
ink_prelude='import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
vx, vy, vw, vh = map(int, sys.argv[2:6])
px = im.load()
ink = {(x, y) for y in range(vh) for x in range(vw) if px[vx + x, vy + y] != (0, 0, 0)}'
check_ink() {
  "$PYTHON" -c "$ink_prelude
$(cat)" "$1" "$view_x" "$view_y" "$view_w" "$view_h" || fail "$2"
}

# Page corners (400, 150) and (440, 180): 80 to 120 right of and 60 to 90 above the centre.
x0=$((view_x + 400)) y0=$((view_y + 150)) x1=$((view_x + 440)) y1=$((view_y + 180))
session rect "key .\nkey r\nmove 300 300\nwait 1\nkey /\nwait 1\nmove $x0 $y0\nwait 1\ndrag $x0 $y0 $x1 $y1\nwait 1\n${rest}shot rect.png\nkey Q\n" k
printed_nothing
check_ink "$WORK/rect/rect.png" "the rectangle's copies are not where the turns put them" <<'PY'
import math

corners = [(440, 150), (440, 180), (400, 180), (400, 150)]
copies = []
for i in range(6):
    a = 2 * math.pi * i / 6
    c, s = math.cos(a), math.sin(a)
    turned = [(320 + (y - 240) * s + (x - 320) * c, 240 + (y - 240) * c - (x - 320) * s) for x, y in corners]
    copies.append(turned)
    copies.append([(640 - x, y) for x, y in turned])

def edges(poly):
    return [(poly[k - 1], poly[k]) for k in range(len(poly))]

def distance(p, e):
    (ax, ay), (bx, by) = e
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)

outline = {(x, y) for x in range(400, 441) for y in (150, 180)} | {(x, y) for y in range(150, 181) for x in (400, 440)}
missing = outline - ink
if missing:
    sys.exit(f"the rectangle itself lacks {sorted(missing)[:5]}")
for n, poly in enumerate(copies):
    for (ax, ay), (bx, by) in edges(poly):
        for k in range(41):
            x, y = ax + (bx - ax) * k / 40, ay + (by - ay) * k / 40
            if not any((round(x) + u, round(y) + v) in ink for u in (-1, 0, 1) for v in (-1, 0, 1)):
                sys.exit(f"copy {n}: no ink near ({x:.1f}, {y:.1f})")
stray = [p for p in ink if min(distance(p, e) for poly in copies for e in edges(poly)) > 1.5]
if stray:
    sys.exit(f"{len(stray)} ink pixels off every copy, e.g. {stray[:5]}")
PY

# The filled rectangle with the same corners, 4 cyclic copies.
look_at_requester
session filled "$(cyclic_with 4)key R\nmove $x0 $y0\nwait 1\ndrag $x0 $y0 $x1 $y1\nwait 1\n${rest}shot filled.png\nkey Q\n" k
printed_nothing
check_ink "$WORK/filled/filled.png" "the filled rectangle's copies are not its quarter turns" <<'PY'
want = {(x, y) for x in range(400, 441) for y in range(150, 181)}
copy = want
for _ in range(3):
    copy = {(320 + (y - 240), 240 - (x - 320)) for x, y in copy}
    want |= copy
if ink != want:
    sys.exit(f"{len(want - ink)} pixels missing, e.g. {sorted(want - ink)[:4]}; "
             f"{len(ink - want)} extra, e.g. {sorted(ink - want)[:4]}")
PY

# The rotated ellipse: centre (410, 160), corner (440, 175), turned toward (425, 130).
cx=$((view_x + 410)) cy=$((view_y + 160)) ex=$((view_x + 440)) ey=$((view_y + 175))
tx=$((view_x + 425)) ty=$((view_y + 130))
session ellipse "key .\nkey e\nmove 300 300\nwait 1\nkey /\nwait 1\nmove $cx $cy\nwait 1\ndrag $cx $cy $ex $ey\nwait 1\ndrag $ex $ey $tx $ty\nwait 1\n${rest}shot ellipse.png\nkey Q\n" k
printed_nothing
check_ink "$WORK/ellipse/ellipse.png" "the rotated ellipse's mirror copies are not mirror images" <<'PY'
if len(ink) < 12 * 60:
    sys.exit(f"only {len(ink)} ink pixels for 12 ellipses")
unmatched = sorted(p for p in ink if (640 - p[0], p[1]) not in ink)
if unmatched:
    sys.exit(f"{len(unmatched)} ink pixels without their mirror image, e.g. {unmatched[:4]}")
PY
echo "PASS"
