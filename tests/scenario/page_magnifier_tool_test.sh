#!/bin/bash
# The toolbox's magnifier pop-up and the place-the-magnifier tool on a 2000 x 1500 picture
# in format k (view area 592 x 464): with the magnifier off, " 4x" chooses the tool, whose
# hover feedback is the complement frame of 99 x 116 page pixels centred on the pointer
# (what a magnified view of two thirds of the area would show); a click switches the
# magnifier on there at factor 4; with it on, the pop-up's " 8x" changes the factor about
# the magnified area's centre and "Off" switches it off, the normal view back at the top.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/pictures.sh"

dir="$WORK/tool"
make_picture "$dir" 2000 1500 16
rest='move 620 470\nwait 1\n'
# hold CELL: holds the magnifier icon until the pop-up opens (shot popup_CELL.png), then
# releases on cell CELL (0 "Off", 3 " 4x", 5 " 8x").
read -r icon_x icon_y popup_x popup_y <<<"$("$PYTHON" - "$QP_SOURCE/tests/scenario" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from main_screen import Layout
layout = Layout("k", 640, 480, 16)
x, y = layout.icon_centre(14)
width, height = 35 + 3, 8 * 14 + 3
print(x, y, (layout.toolbox_x - width) // 8 * 8, min(layout.icon(14)[1], 480 - height))
PY
)"
hold() { echo "move $icon_x $icon_y\ndown\nwait 8\nshot popup_$1.png\nmove $((popup_x + 19)) $((popup_y + 9 + 14 * $1))\nup\nwait 1\n"; }

script="$(hold 3)move 300 200\nwait 1\nshot hover.png\nclick 300 200\nwait 1\n${rest}shot on.png\n"
script+="$(hold 5)${rest}shot m8.png\n$(hold 0)${rest}shot off.png\nkey Q\n"
session tool "$script" k -f pic.lbm
printed_nothing

message=$("$PYTHON" - "$dir" <<'PY'
import sys
from PIL import Image, ImageChops
d = sys.argv[1]
load = lambda n: Image.open(f"{d}/{n}").convert("RGB")
VIEW_TOP, VIEW_W, VIEW_H = 16, 592, 464
src = Image.open(f"{d}/pic.ppm").convert("RGB").point(lambda v: round((v >> 2) * 255 / 63))
problems = []

# The frame: every pixel of the view that differs from the picture, the pointer's 16 x 16
# aside, lies on the outline of 99 x 116 about (300, 200), and the outline differs.
hover, s = load("hover.png").load(), src.load()
left, top, right, bottom = 300 - 49, 200 - 58, 300 - 49 + 98, 200 - 58 + 115
on_outline = lambda x, y: (x in (left, right) and top <= y <= bottom) or (y in (top, bottom) and left <= x <= right)
under_pointer = lambda x, y: 300 <= x < 316 and 200 <= y < 216
stray = sum(hover[x, y] != s[x, y - VIEW_TOP] for y in range(VIEW_TOP, VIEW_TOP + VIEW_H)
            for x in range(VIEW_W) if not on_outline(x, y) and not under_pointer(x, y))
missing = sum(hover[x, y] == s[x, y - VIEW_TOP] for y in range(VIEW_TOP, VIEW_TOP + VIEW_H)
              for x in range(VIEW_W) if on_outline(x, y) and not under_pointer(x, y))
if stray or missing:
    problems.append(f"the tool's frame: {stray} pixels off it differ, {missing} of it do not")

def views(shot):
    white = [x for x in range(VIEW_W)
             if all(shot.getpixel((x, y)) == (255, 255, 255) for y in range(VIEW_TOP, 480, 7))]
    if not white:
        return None, None
    return shot.crop((0, VIEW_TOP, white[0] - 1, 480)), shot.crop((white[-1] + 2, VIEW_TOP, VIEW_W, 480))

def magnified_at(name, f):
    """The picture point at the magnified view's top-left, found in the picture's corner."""
    normal, magnified = views(load(name))
    if magnified is None:
        return None
    m = magnified.load()
    points = [(x, y) for x in range(0, magnified.width, 13) for y in range(0, magnified.height, 11)]
    for py in range(0, 600):
        for px in range(0, 700):
            if all(s[px + x // f, py + y // f] == m[x, y] for x, y in points):
                return px, py, magnified.width // f, magnified.height // f
    return None

at = magnified_at("on.png", 4)
if at is None:
    problems.append("the click did not switch the magnifier on at factor 4")
else:
    px, py, mw, mh = at
    # Centred on page (300, 184), the magnified scroll rounded down to a word.
    if not (0 <= 300 - (px + mw // 2) < 16 and abs(184 - (py + mh // 2)) <= 1):
        problems.append(f"the magnified area {at} is not centred on (300, 184)")
    at8 = magnified_at("m8.png", 8)
    if at8 is None:
        problems.append(" 8x did not make the factor 8")
    elif not (abs(px + mw // 2 - (at8[0] + at8[2] // 2)) < 16 and abs(py + mh // 2 - (at8[1] + at8[3] // 2)) <= 1):
        problems.append(f"at 8x the magnified area {at8} left the centre of {at}")
off = load("off.png")
if views(off)[0] is not None:
    problems.append("Off left the magnifier on")
elif ImageChops.difference(off.crop((0, VIEW_TOP, VIEW_W, 480)), src.crop((0, 0, VIEW_W, VIEW_H))).getbbox():
    problems.append("after Off the normal view is not back at the picture's top-left corner")
for cell in (3, 5, 0):
    if ImageChops.difference(load(f"popup_{cell}.png"), load("off.png")).getbbox() is None:
        problems.append(f"the pop-up did not open before choosing cell {cell}")
print("; ".join(problems))
PY
)
[ -z "$message" ] || fail "$message"
echo "1 passed, 0 failed"
