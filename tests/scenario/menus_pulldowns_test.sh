#!/bin/bash
# Every title's pull-down, with the button held and the pointer moved across the bar, in
# a 320-pixel (f: the short titles, the last two pull-downs moved left to end on the
# screen) and a 1024-pixel (w: the long titles, 8 pixels apart) format, over a grey picture
# so that the frame and the shadow show. The screen under them is kept in expanded memory
# there, in DOS memory without it (f_dos), and in off-screen video memory in k (planar, its
# pull-downs on whole bytes). Each shot differs from the one before the press
# exactly in the inverted title and the box with its shadow; two sub-menus open beside
# their items (on the left where the right has no room); the release outside any item
# puts the screen back pixel for pixel and runs nothing.
source "$(dirname "$0")/common.sh"
set -e

# grey.lbm: WIDTH x HEIGHT in 256 colours, every pixel colour 1 (grey); 0 black, 255 white.
make_grey() {
  "$PYTHON" - "$@" <<'PY'
import struct, sys
width, height = int(sys.argv[1]), int(sys.argv[2])
def chunk(name, body):
    return name + struct.pack(">I", len(body)) + body + b"\0" * (len(body) & 1)
bmhd = struct.pack(">HHhhBBBBHBBhh", width, height, 0, 0, 8, 0, 0, 0, 0, 1, 1, width, height)
colours = [(0, 0, 0), (0x80, 0x80, 0x80)] + [(0, 0, 0)] * 253 + [(255, 255, 255)]
row = (width + 15) // 16 * 2
body = (b"\xff" * row + bytes(7 * row)) * height
form = b"ILBM" + chunk(b"BMHD", bmhd) + chunk(b"CMAP", bytes(v for c in colours for v in c)) + \
    chunk(b"BODY", body)
open("grey.lbm", "wb").write(chunk(b"FORM", form))
PY
}

# The pointer's places: over each title, on two items with sub-items, parked at the left.
# Expected (x1, y1, x2, y2) of each change: the title's columns in the bar, the box with its
# shadow below the bar's line; for the sub-menus, what changed since the pull-down opened
# (the item's highlight and the sub-menu with its shadow).
check() {
  "$PYTHON" - "$WORK/$1" "$QP_SOURCE/tests/scenario" "$1" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from shot_diff import load, changed, pointer_at

expected = {
    "f": dict(
        xs=[12, 40, 84, 128, 168, 208, 248, 288],
        titles=[(4, 19), (20, 59), (60, 107), (108, 147), (148, 187), (188, 227), (228, 267),
                (268, 307)],
        boxes=[(4, 221, 26), (20, 133, 170), (60, 149, 146), (108, 245, 110), (148, 285, 110),
               (188, 277, 182), (164, 317, 146), (188, 317, 146)],
        subs=[((100, 54), (61, 46, 217, 87)), ((240, 126), (80, 118, 314, 171))]),
    "k": dict(
        xs=[12, 60, 124, 200, 284, 344, 396, 476],
        titles=[(4, 19), (28, 91), (100, 147), (156, 243), (252, 315), (324, 363), (372, 419),
                (428, 523)],
        boxes=[(0, 217, 34), (24, 137, 226), (96, 185, 194), (152, 289, 146), (248, 385, 146),
               (320, 409, 242), (368, 521, 194), (424, 553, 194)],
        subs=[((140, 72), (97, 62, 253, 115)), ((440, 168), (369, 158, 605, 227))]),
    "w": dict(
        xs=[12, 60, 124, 200, 284, 344, 396, 476],
        titles=[(4, 19), (28, 91), (100, 147), (156, 243), (252, 315), (324, 363), (372, 419),
                (428, 523)],
        boxes=[(4, 221, 34), (28, 141, 226), (100, 189, 194), (156, 293, 146), (252, 389, 146),
               (324, 413, 242), (372, 525, 194), (428, 557, 194)],
        subs=[((140, 72), (101, 62, 257, 115)), ((440, 168), (373, 158, 609, 227))]),
}[sys.argv[3][0]]
d = sys.argv[1]
base = load(f"{d}/base.png")
w, h = base.size
bar = 12 if h < 348 else 16
parked = pointer_at(4, h - 20)
problems = []
for n in range(8):
    shot = load(f"{d}/title{n + 1}.png")
    ignore = [parked, pointer_at(expected["xs"][n], 5)]
    title = changed(base, shot, ignore, range(0, bar - 1))
    x1, x2 = expected["titles"][n]
    if title != (x1, 0, x2, bar - 2):
        problems.append(f"title {n + 1}: the bar changed in {title}, expected columns {x1}-{x2}")
    box = changed(base, shot, ignore, range(bar - 1, h))
    bx, right, bottom = expected["boxes"][n]
    if box != (bx, bar, right, bottom):
        problems.append(f"title {n + 1}: the box changed in {box}, expected {(bx, bar, right, bottom)}")
    if not box or box[2] >= w:
        problems.append(f"title {n + 1}: the pull-down passes the right edge")
for k, (place, want) in enumerate(expected["subs"]):
    before = load(f"{d}/title{3 if k == 0 else 7}.png")
    shot = load(f"{d}/sub{k + 1}.png")
    prior = pointer_at(*([expected["xs"][2 if k == 0 else 6], 5]))
    got = changed(before, shot, [parked, prior, pointer_at(*place)])
    if got != want:
        problems.append(f"sub-menu {k + 1}: changed in {got}, expected {want}")
after = load(f"{d}/after.png")
if changed(base, after) is not None:
    problems.append(f"the screen after the release differs in {changed(base, after)}")
sys.exit("; ".join(problems) or None)
PY
}

passed=0
while read -r name width height xs subs options; do
  letter=${name:0:1}
  mkdir -p "$WORK/$name"
  cd "$WORK/$name"
  make_grey "$width" "$height"
  {
    # In k the 256-colour picture asks the colour question first: Enter loads it.
    if [ "$letter" = k ]; then echo "key Enter"; fi
    echo "move 4 $((height - 20))"
    echo "wait 1"
    echo "shot base.png"
    n=1
    for x in ${xs//,/ }; do
      echo "move $x 5"
      [ $n = 1 ] && echo "down"
      echo "wait 1"
      echo "shot title$n.png"
      n=$((n + 1))
    done
    # bRUSh's dOUBLe and mISc.'s pALETTe.
    set -- ${subs//,/ }
    printf 'move %s 5\nwait 1\nmove %s %s\nwait 1\nshot sub1.png\n' "$1" "$2" "$3"
    printf 'move %s 5\nwait 1\nmove %s %s\nwait 1\nshot sub2.png\n' "$4" "$5" "$6"
    echo "move 4 $((height - 20))"
    echo "up"
    echo "wait 1"
    echo "shot after.png"
    echo "key Q"
  } >"$WORK/$name.txt"
  run "$QP_BUILD/quolpaint" --headless ${options//,/ } --script "$WORK/$name.txt" -f grey.lbm \
    "$letter" >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$name: status $status: $(cat "$WORK/stderr")"
  printed_nothing
  message=$(check "$name" 2>&1) || fail "$name: $message"
  passed=$((passed + 1))
done <<'CASES'
f 320 200 12,40,84,128,168,208,248,288 84,100,54,248,240,126
f_dos 320 200 12,40,84,128,168,208,248,288 84,100,54,248,240,126 --ems-kb,0
k 640 480 12,60,124,200,284,344,396,476 124,140,72,396,440,168
w 1024 768 12,60,124,200,284,344,396,476 124,140,72,396,440,168
CASES
echo "$passed passed, 0 failed"
