#!/bin/bash
# The picture named with -f is on the screen at start-up in its own colours: pictures made
# with Pillow and netpbm's ppmtoilbm are loaded headless, and the page view (below the menu
# bar, left of the toolbox) matches the source's top-left part pixel by pixel as the 6-bit
# DAC shows its colours. A picture smaller than the screen makes the page its size, and
# the page view shows the checkerboard past it; an 8-plane picture in 16 colours keeps
# the low 4 bits of each index and the first 16 colours, after the colour question, read
# back from its shot and answered with Enter (lOAd). A broken file gives its alert and an
# empty picture in the default colours.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/requesters.sh"
set -e
PROGRAM="$QP_BUILD/quolpaint"
printf 'shot shot.png\nkey Q\n' >"$WORK/script.txt"
printf "$COLOUR_QUESTION_SCRIPT" >"$WORK/question.txt"

# check_shot SHOT SOURCE SCREEN-W SCREEN-H COLOUR-COUNT LETTER: the shot is the screen's
# size; in the page view the picture's area shows the source, indexes reduced to the
# screen's colour count; past it the checkerboard of the first and last colours. The pointer's 16 x 16 pixels at the
# centre and the brush shown under it are not compared.
check_shot() {
  "$PYTHON" - "$@" "$QP_SOURCE/tests/scenario" <<'PY'
import sys
from PIL import Image
shot, source, sw, sh, screen_colours = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
sys.path.insert(0, sys.argv[7])
from main_screen import Layout, beyond_page, under_brush
view = Layout(sys.argv[6], sw, sh, screen_colours)
directory = source.rsplit("/", 1)[0]
colours = list(Image.open(f"{directory}/map.ppm").convert("RGB").getdata())
index = {c: i for i, c in enumerate(colours)}
shown = Image.open(shot).convert("RGB")
if shown.size != (sw, sh):
    sys.exit(f"shot size {shown.size}, expected {(sw, sh)}")
picture = Image.open(source).convert("RGB")
pw, ph = picture.size

def on_dac(c):
    return tuple((v >> 2) * 255 / 63 for v in c)

def near(a, b):
    return all(abs(x - y) <= 1 for x, y in zip(a, b))

src = picture.load()
got = shown.load()
wrong = 0
first = None
for y in range(sh):
    for x in range(sw):
        if sw // 2 <= x < sw // 2 + 16 and sh // 2 <= y < sh // 2 + 16:
            continue
        if under_brush(x, y, sw // 2, sh // 2):
            continue
        if not view.in_view(x, y):
            continue
        px, py = x - view.view[0], y - view.view[1]
        if px < pw and py < ph:
            want = colours[index[src[px, py]] % screen_colours]
        else:
            want = colours[beyond_page(x, y, screen_colours)]
        if not near(got[x, y], on_dac(want)):
            wrong += 1
            first = first or (x, y, got[x, y], want)
if wrong:
    sys.exit(f"{wrong} pixels differ; first at {first[:2]}: shown {first[2]}, file colour {first[3]}")
PY
}

# start NAME LETTER SCRIPT: runs the format with -f pic.lbm in $WORK/NAME on the script.
start() {
  cd "$WORK/$1"
  run "$PROGRAM" --headless --script "$3" "$2" -f pic.lbm >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$1: status $status: $(cat "$WORK/stderr")"
}

passed=0
while read -r name letter sw sh screen_colours pw ph colours; do
  make_picture "$WORK/$name" "$pw" "$ph" "$colours"
  if [ "$colours" -gt "$screen_colours" ]; then
    start "$name" "$letter" "$WORK/question.txt"
    check_colour_question "$name" "$WORK/$name/question.png"
  else
    start "$name" "$letter" "$WORK/script.txt"
  fi
  [ ! -s "$WORK/stdout" ] || fail "$name: printed '$(cat "$WORK/stdout")'"
  message=$(check_shot "$WORK/$name/shot.png" "$WORK/$name/pic.ppm" "$sw" "$sh" "$screen_colours" \
    "$letter" 2>&1) ||
    fail "$name: $message"
  passed=$((passed + 1))
done <<'CASES'
vga16_full k 640 480 16 640 480 16
vga16_smaller k 640 480 16 200 120 16
mcga256_full f 320 200 256 320 200 256
svga256_smaller p 640 400 256 300 180 256
eight_planes_in_16 k 640 480 16 160 100 256
CASES

# Broken files: the load alert with the reader's message as a requester, and after Enter
# the page view stays in colour 0 of the default palette (black); the pointer is in the
# corner, over the palette panel.
printf "$ALERT_SCRIPT" >"$WORK/alert.txt"
make_picture "$WORK/broken" 64 48 16
head -c 120 "$WORK/broken/pic.lbm" >"$WORK/broken/cut.lbm"
printf 'This is a text file, not a picture.\n' >"$WORK/broken/text.lbm"
printf 'FORM\0\0\0\4ABCD' >"$WORK/broken/form.lbm"
while IFS='|' read -r file expected; do
  cp "$WORK/broken/$file" "$WORK/broken/pic.lbm"
  cd "$WORK/broken"
  run "$PROGRAM" --headless --script "$WORK/alert.txt" k -f pic.lbm >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$file: status $status: $(cat "$WORK/stderr")"
  printed_nothing
  check_alert "$file" "$WORK/broken" "cAN't lOAd fILe:\n$expected\n"
  "$PYTHON" -c '
import sys
from PIL import Image
sys.path.insert(0, sys.argv[2])
from main_screen import Layout
x, y, w, h = Layout("k", 640, 480, 16).view
im = Image.open(sys.argv[1]).convert("RGB").crop((x, y, x + w, y + h))
# The pointer and the brush under it at the centre.
im.paste((0, 0, 0), (316 - x, 236 - y, 336 - x, 256 - y))
c = im.getcolors(maxcolors=4)
sys.exit(None if c == [(w * h, (0, 0, 0))] else f"colours {c}, expected only black")
' "$WORK/broken/after.png" "$QP_SOURCE/tests/scenario" || fail "$file: not an empty picture"
  passed=$((passed + 1))
done <<'BROKEN'
cut.lbm|mANGLEd IFF fILe.
text.lbm|nOT aN IFF fILe.
form.lbm|bAd IFF fORm.
BROKEN
echo "$passed passed, 0 failed"
