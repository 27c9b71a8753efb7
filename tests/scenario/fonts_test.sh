#!/bin/bash
# The build's font files through the real program, in k (640 x 480, 16 colours), started
# from a directory of its own with the build's data directory as the program directory:
# - with sYSTEm.M12 the menu titles are drawn in the 12-pixel System font (ink below the
#   8-pixel font's rows); without the program directory, in the built-in 8-pixel font;
# - "cHOOSe" in the font menu lists the families, picks Sans; "Hello" typed with kerning
#   off (-k) spans exactly the advances of SANS.M12, read here from the file; with kerning
#   on it is no wider; Backspace takes the "o" back, leaving the page as before it;
# - F9 shows the bar with the tool's name, the colour box and coordinates that follow the
#   pointer; Ctrl-A puts the free memory figures in the name field;
# - in 16 colours "mULTi-cOLOr" is refused with its message and one-colour comes back; in
#   256 colours with no clrfont\ there is the no-colour-fonts message, and with it Sans 48
#   draws anti-aliased.
source "$(dirname "$0")/common.sh"
set -e
DATA="$QP_BUILD/data"
[ -f "$DATA/monofont/SYSTEM.M12" ] || fail "the build made no SYSTEM.M12"

# ink_rows SHOT X0 X1 Y0 Y1: the first and last row in the box with pixels of colour 0.
ink_rows() {
  "$PYTHON" - "$@" <<'PY'
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
x0, x1, y0, y1 = map(int, sys.argv[2:6])
rows = [y for y in range(y0, y1) if any(im.getpixel((x, y)) == (0, 0, 0) for x in range(x0, x1))]
print(rows[0], rows[-1])
PY
}

# System font: the titles' ink rows.
session own "move 320 240\nshot $WORK/with.png\n" --program-dir "$DATA" k
session own "move 320 240\nshot $WORK/without.png\n" k
read -r top bottom < <(ink_rows "$WORK/with.png" 0 300 0 15)
[ "$bottom" -ge 11 ] || fail "with sYSTEm.M12 the titles end at row $bottom"
read -r top bottom < <(ink_rows "$WORK/without.png" 0 300 0 15)
[ "$bottom" -le 9 ] || fail "without it the titles end at row $bottom, not in the 8-pixel font"

# The font requester, then Hello at (60, 200) with the pointer on the toolbox for the shots.
CHOOSE="move 275 5\ndown\nmove 280 22\nup\nwait 2\nshot $WORK/requester.png\nclick 250 201\nclick 385 320\nwait 2\n"
HELLO="click 60 200\ntype Hell\nmove 620 300\nshot $WORK/hell.png\nmove 60 200\ntype o\nmove 620 300\nshot $WORK/hello.png\nmove 60 200\nkey Backspace\nmove 620 300\nshot $WORK/back.png\n"
session own "$CHOOSE$HELLO" --program-dir "$DATA" -k k
cp "$WORK/hello.png" "$WORK/unkerned.png"
session own "$CHOOSE click 60 200\ntype Hello\nmove 620 300\nshot $WORK/kerned.png\n" --program-dir "$DATA" k

"$PYTHON" - "$WORK" "$DATA/monofont/SANS.M12" <<'PY' || fail "typing in Sans 12"
import re, sys
from PIL import Image
work, font = sys.argv[1], open(sys.argv[2], "rb").read()
# The soft font's characters: code -> (left offset, width, advance).
chars, code, pos = {}, None, 0
while pos < len(font):
    m = re.compile(rb"\x1b([)(*])([sc])(\d+)([WE])").match(font, pos)
    kind, n = m.group(1), int(m.group(3))
    pos = m.end()
    if kind == b"*":
        code = n
        continue
    data = font[pos:pos + n]
    pos += n
    if kind == b"(":
        be = lambda at: int.from_bytes(data[at:at + 2], "big", signed=at == 6)
        chars[code] = (be(6), be(10), max(be(14) // 4, be(10)))
least = min(left for left, _, _ in chars.values())
def left(c): return chars[ord(c)][0] - least
def adv(c): return chars[ord(c)][2]
blue = (0, 0, 0xAA)
def ink_columns(name):
    im = Image.open(f"{work}/{name}.png").convert("RGB")
    cols = [x for x in range(40, 300) if any(im.getpixel((x, y)) == blue for y in range(180, 215))]
    return cols[0], cols[-1]
first, last = ink_columns("unkerned")
if first != 60 + left("H"):
    sys.exit(f"H starts at {first}, expected {60 + left('H')}")
o_at = 60 + sum(adv(c) for c in "Hell") + left("o")
width_o = chars[ord("o")][1]
if last != o_at + width_o - 1:
    sys.exit(f"Hello ends at {last}, expected {o_at + width_o - 1} from the advances")
kfirst, klast = ink_columns("kerned")
if klast > last or kfirst != first:
    sys.exit(f"kerned Hello spans {kfirst}-{klast}, unkerned {first}-{last}")
back = Image.open(f"{work}/back.png").convert("RGB").crop((40, 180, 300, 215))
hell = Image.open(f"{work}/hell.png").convert("RGB").crop((40, 180, 300, 215))
if back.tobytes() != hell.tobytes():
    sys.exit("Backspace did not put the picture back as it was before the o")
req = Image.open(f"{work}/requester.png").convert("RGB")
if req.getpixel((250, 201)) == (0, 0, 0) and req.getpixel((385, 320)) == (0, 0, 0):
    sys.exit("no requester where the families and OK should be")
PY

# The information bar: F9, the pointer moved twice, Ctrl-A.
BAR="key F9\nkey Alt+o\nmove 200 150\nshot $WORK/bar1.png\nmove 300 250\nshot $WORK/bar2.png\nmove 300 250\nshot $WORK/bar3.png\nkey Ctrl+a\nshot $WORK/bar4.png\n"
session own "$BAR" --program-dir "$DATA" k
"$PYTHON" - "$WORK" <<'PY' || fail "the information bar"
import sys
from PIL import Image
work = sys.argv[1]
shots = [Image.open(f"{work}/bar{i}.png").convert("RGB") for i in range(1, 5)]
def region(im, x0, x1): return im.crop((x0, 464, x1, 480)).tobytes()
name, box, text = (8, 151), (159, 183), (240, 370)
white, black = (255, 255, 255), (0, 0, 0)
bar = shots[0].crop((0, 464, 640, 480))
if bar.getpixel((2, 2)) != white:
    sys.exit("the bar is not drawn in the last colour")
if not any(bar.getpixel((x, y)) == black for x in range(8, 100) for y in range(16)):
    sys.exit("no tool name")
if bar.getpixel((170, 8)) != (0, 0, 0xAA):
    sys.exit(f"the colour box shows {bar.getpixel((170, 8))}, not colour 1")
if region(shots[0], *text) == region(shots[1], *text):
    sys.exit("the coordinates did not follow the pointer")
if region(shots[1], *text) != region(shots[2], *text):
    sys.exit("the same position drew other coordinates")
if region(shots[2], *name) == region(shots[3], *name):
    sys.exit("Ctrl-A did not show the free memory")
PY
# Multi-colour fonts are refused in 16 colours, with the built-in font's requester
# (read back with it): the alert, then the requester again with one-colour chosen.
source "$(dirname "$0")/requesters.sh"
session refuse "move 340 5\ndown\nmove 345 20\nup\nwait 2\nclick 325 282\nmove 639 479\nwait 1\nshot $WORK/refused.png\nkey Enter\nwait 1\nshot $WORK/again.png\nkey Esc\n" k
# The reader sees the menu bar and the font requester too: the alert's lines are looked for.
shown_text "$WORK/refused.png" >"$WORK/shown" 2>&1 || fail "no alert: $(cat "$WORK/shown")"
grep -q 'Multi-Color fonts are for' "$WORK/shown" && grep -qx '256-color screen formats.' "$WORK/shown" ||
  fail "refusal shows '$(cat "$WORK/shown")'"
shown_text "$WORK/again.png" | grep -q 'Multi-Color' && fail "the alert stayed after Enter"
shown_text "$WORK/again.png" | grep -qx '\[mONOCHROMe\]' || fail "one-colour is not chosen again"

# In w (1024 x 768, 256 colours) the multi-colour Sans (System is not listed) at 48 pixels
# draws Hello anti-aliased: the font's colours joined the palette.
MULTI="move 275 5\ndown\nmove 280 22\nup\nwait 2\nclick 530 445\nwait 2\nclick 430 331\nclick 575 465\nwait 2\nmove 275 5\ndown\nmove 280 184\nup\nclick 100 300\ntype Hello\nmove 1000 700\nshot $WORK/colour.png\n"
session colour "$MULTI" --program-dir "$DATA" w
# Without the program directory there are no multi-colour fonts to list.
session nocolour "move 340 5\ndown\nmove 345 20\nup\nwait 2\nclick 517 426\nmove 1023 767\nwait 1\nshot $WORK/none.png\nkey Enter\nkey Esc\n" w
shown_text "$WORK/none.png" | grep -q 'nO cOLOr fONTz aRe aVAILABLe.' ||
  fail "no colour fonts: shows '$(shown_text "$WORK/none.png")'"
"$PYTHON" - "$WORK/colour.png" <<'PY' || fail "multi-colour Hello"
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB").crop((80, 240, 400, 330))
colours = {c for c in im.getdata() if c != (0, 0, 0)}
if len(colours) < 5:
    sys.exit(f"Hello in {len(colours)} colours, not anti-aliased")
PY

printed_nothing
echo "fonts: System font, requester, Hello, Backspace and the information bar pass"
