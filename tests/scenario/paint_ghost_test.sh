#!/bin/bash
# The brush follows the pointer over the page view without leaving traces: in planar (k),
# packed (f) and banked (w) formats the pointer moves over a picture in small steps and in
# jumps; every shot shows the picture everywhere in the page view except under the pointer,
# where the brush (a disc of size 2 in colour 1) is drawn; with the pointer on the toolbox
# the whole page view is the picture again, pixel for pixel.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/pictures.sh"
PROGRAM="$QP_BUILD/quolpaint"

# check SHOT SOURCE LETTER [X Y]: the page view shows the source, except around (X, Y).
check() {
  "$PYTHON" - "$@" "$QP_SOURCE/tests/scenario" <<'PY'
import sys
from PIL import Image, ImageChops
args = sys.argv[1:]
sys.path.insert(0, args[-1])
from main_screen import Layout
shot, source, letter = args[0], args[1], args[2]
at = (int(args[3]), int(args[4])) if len(args) > 5 else None
directory = source.rsplit("/", 1)[0]
colours = list(Image.open(f"{directory}/map.ppm").convert("RGB").getdata())
shown = Image.open(shot).convert("RGB")
w, h = shown.size
vx, vy, vw, vh = Layout(letter, w, h, len(colours)).view
# The picture as the 6-bit DAC shows it, against the page view; differences of 1 allowed.
dac = Image.open(source).convert("RGB").point(lambda v: round((v >> 2) * 255 / 63))
view = shown.crop((vx, vy, vx + vw, vy + vh))
diff = ImageChops.difference(view, dac.crop((0, 0, vw, vh))).convert("L").point(lambda v: 255 if v > 1 else 0)
if at:
    # The brush (at most 4 pixels from the hot spot) and the pointer's 16 x 16 pixels.
    x, y = at[0] - vx, at[1] - vy
    diff.paste(0, (x - 4, y - 4, x + 16, y + 16))
if diff.getbbox():
    sys.exit(f"pixels other than the picture within {diff.getbbox()} of the page view")
if at:
    brush = shown.getpixel((at[0] - 2, at[1]))
    want = tuple(round((v >> 2) * 255 / 63) for v in colours[1])
    if any(abs(a - b) > 1 for a, b in zip(brush, want)):
        sys.exit(f"no brush left of the pointer at {at}: {brush}")
PY
}

passed=0
while read -r letter width height colours; do
  dir="$WORK/$letter"
  make_picture "$dir" "$width" "$height" "$colours"
  # Steps of a few pixels, one of exactly 16, jumps across the view, the view's edges.
  cx=$((width / 2))
  cy=$((height / 2))
  points="$cx $cy|$((cx + 3)) $((cy + 1))|$((cx + 11)) $((cy + 5))|$((cx - 5)) $((cy + 5))|20 30|$((width - 60)) $((height - 20))|2 $((height - 3))|$((width - 52)) 40"
  script=""
  n=0
  IFS='|' read -ra places <<<"$points"
  for p in "${places[@]}"; do
    script="${script}move $p\nwait 1\nshot s$n.png\n"
    n=$((n + 1))
  done
  script="${script}move $((width - 10)) $((height / 3))\nwait 1\nshot away.png\nkey Q\n"
  session "$letter" "$script" "$letter" -f pic.lbm
  n=0
  for p in "${places[@]}"; do
    message=$(check "$dir/s$n.png" "$dir/pic.ppm" "$letter" $p 2>&1) || fail "$letter, pointer at ($p): $message"
    n=$((n + 1))
  done
  message=$(check "$dir/away.png" "$dir/pic.ppm" "$letter" 2>&1) || fail "$letter, pointer on the toolbox: $message"
  passed=$((passed + 1))
done <<'CASES'
k 640 480 16
f 320 200 256
w 1024 768 256
CASES
echo "$passed passed, 0 failed"
