#!/bin/bash
# A 2000 x 1500 picture in format k, larger than the screen: the arrow keys and the hand
# tool scroll to its bottom-right corner alike; a stroke painted there stays when the view
# scrolls away and back, and the overview (V) shows it at the corner; single steps show at
# once, and F10 leaves the picture in place on the screen. The pointer rests on the
# toolbox for every shot.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/pictures.sh"

dir="$WORK/big"
make_picture "$dir" 2000 1500 16
rest='move 620 470\nwait 1\n'
to_corner="move 300 300\nwait 1\n$(repeat_key Right 100)$(repeat_key Down 80)"
back="move 300 300\nwait 1\n$(repeat_key Left 100)$(repeat_key Up 80)"
# Page (1900, 1400) is at screen (492, 380) with the view at the page's corner.
paint='drag 492 380 520 400\n'
hand_icon=$("$PYTHON" -c 'import sys; sys.path.insert(0, sys.argv[1]); from main_screen import Layout; print(*Layout("k", 640, 480, 16).icon_centre(15))' "$QP_SOURCE/tests/scenario")
hand_drag='drag 500 400 100 100\n'

passed=0
# The keys: the corner, a stroke, away and back, the overview.
script="${to_corner}${rest}shot corner.png\n${paint}${rest}shot painted.png\n"
script+="${back}${rest}shot back.png\n${to_corner}${rest}shot again.png\n"
script+="key V\nwait 1\n${rest}shot overview.png\nkey Enter\nwait 1\nkey Q\n"
session big "$script" k -f pic.lbm
# The hand tool to the corner, the same stroke; and the overview of the plain picture.
script="click $hand_icon\n$(for i in 1 2 3 4 5 6; do printf '%s' "$hand_drag"; done)${rest}shot hand_corner.png\n"
script+="key d\n${paint}${rest}shot hand_painted.png\n"
script+="key u\nwait 1\nkey V\nwait 1\n${rest}shot plain_overview.png\nkey Enter\nwait 1\nkey Q\n"
session big "$script" k -f pic.lbm

# Three steps down and one right, then F10: the bars go and the picture stays in place.
script="move 300 300\nwait 1\n$(repeat_key Down 3)key Right\n${rest}shot steps.png\nkey F10\n${rest}shot bars_off.png\nkey Q\n"
session big "$script" k -f pic.lbm

message=$("$PYTHON" - "$dir" "$QP_SOURCE/tests/scenario" <<'PY'
import sys
from PIL import Image, ImageChops
d = sys.argv[1]
sys.path.insert(0, sys.argv[2])
from main_screen import Layout
load = lambda n: Image.open(f"{d}/{n}").convert("RGB")
vx, vy, vw, vh = Layout("k", 640, 480, 16).view
view = lambda n: load(n).crop((vx, vy, vx + vw, vy + vh))
same = lambda a, b: ImageChops.difference(view(a), view(b)).getbbox() is None
problems = []
# The picture's bottom-right corner as the DAC shows it.
src = Image.open(f"{d}/pic.ppm").convert("RGB").point(lambda v: round((v >> 2) * 255 / 63))
corner = src.crop((2000 - vw, 1500 - vh, 2000, 1500))
if ImageChops.difference(view("corner.png"), corner).getbbox() is not None:
    problems.append("the keys did not reach the picture's bottom-right corner")
if not same("hand_corner.png", "corner.png"):
    problems.append("the hand tool did not reach the same corner as the keys")
box = ImageChops.difference(view("painted.png"), view("corner.png")).getbbox()
if box is None or not (480 <= box[0] <= 500 and 355 <= box[1] <= 370):
    problems.append(f"the stroke is at {box}, not at page (1900, 1400)")
if same("back.png", "corner.png"):
    problems.append("the view did not scroll back")
if not same("again.png", "painted.png"):
    problems.append("the stroke is not there after scrolling away and back")
if not same("hand_painted.png", "painted.png"):
    problems.append("the stroke after the hand tool differs from the one after the keys")
over = ImageChops.difference(load("overview.png"), load("plain_overview.png")).getbbox()
# The overview reduces 2000 x 1500 by 4: page (1900, 1400) near (475, 350).
if over is None or not (465 <= over[0] <= 480 and 340 <= over[1] <= 360):
    problems.append(f"the overview shows the stroke at {over}")
# One step is 16 pixels either way.
if ImageChops.difference(view("steps.png"), src.crop((16, 48, 16 + vw, 48 + vh))).getbbox() is not None:
    problems.append("three steps down and one right do not show the picture from (16, 48)")
steps = load("steps.png").crop((0, vy, vw, 480))
if ImageChops.difference(steps, load("bars_off.png").crop((0, vy, vw, 480))).getbbox() is not None:
    problems.append("F10 moved the picture on the screen")
print("; ".join(problems))
PY
)
[ -z "$message" ] || fail "$message"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
