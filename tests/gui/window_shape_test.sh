#!/bin/bash
# The real program's window under Xvfb keeps the monitor's 4:3 shape in every screen
# format: the selection screen (720 x 400 text), a 320 x 200 format and the 640 x 350
# ones; and the screen fills the whole client area, the page view reaching its left and
# bottom edges with no border of another colour. The picture loaded with -f is all colour
# 0 of its own palette, a light blue, so the page is easy to tell from the black that SDL
# clears the window with. In the page view the program's pointer, kept at the middle, is
# the only other thing shown.
source "$(dirname "$0")/../scenario/common.sh"
set -e
source "$(dirname "$0")/xvfb.sh"
PROGRAM="$QP_BUILD/quolpaint"
cd "$WORK"

# blue.lbm: an ILBM of WIDTH x HEIGHT in PLANES planes, every pixel colour 0.
make_picture() {
  "$PYTHON" - "$@" <<'PY'
import struct, sys
width, height, planes = map(int, sys.argv[1:4])
def chunk(name, body):
    return name + struct.pack(">I", len(body)) + body + b"\0" * (len(body) & 1)
bmhd = struct.pack(">HHhhBBBBHBBhh", width, height, 0, 0, planes, 0, 0, 0, 0, 1, 1, width, height)
cmap = bytes((0x50, 0xA0, 0xF0)) + bytes(3 * ((1 << planes) - 1))
body = bytes((width + 15) // 16 * 2 * planes * height)
form = b"ILBM" + chunk(b"BMHD", bmhd) + chunk(b"CMAP", cmap) + chunk(b"BODY", body)
open("blue.lbm", "wb").write(chunk(b"FORM", form))
PY
}

# The page's colour in a PNG of the screen format LETTER as "R G B": every pixel of the page
# view has it except at most the pointer's 16 x 16 display pixels at SCALE well inside the
# picture, and so do the left and bottom edges of the image under it; otherwise what else
# was seen. A capture of the window may be cut off at the right and bottom by the X screen;
# WIDTHxHEIGHT is then the whole client area's size.
one_colour() {
  "$PYTHON" - "$1" "$2" "$3" "${4:-}" "$QP_SOURCE/tests/scenario" <<'PY'
import sys
from PIL import Image
sys.path.insert(0, sys.argv[5])
from main_screen import Layout
im = Image.open(sys.argv[1]).convert("RGB")
scale, letter = int(sys.argv[2]), sys.argv[3]
cw, ch = map(int, sys.argv[4].split("x")) if sys.argv[4] else im.size
sw, sh = (320, 200) if letter in "cf" else (640, 350)
vx, vy, vw, vh = Layout(letter, sw, sh, 16).view
# The view in image pixels, less a display pixel at its inner edges for the rounding.
w, h = min(im.size[0], vw * cw // sw - scale), min(im.size[1], ch)
top = -(-vy * ch // sh) + scale
view = im.crop((0, top, w, h))
colours = sorted(view.getcolors(w * (h - top)), reverse=True)
page = colours[0][1]
px = im.load()
frame = [(x, y) for x in range(w) for y in (h - 2, h - 1)] + \
        [(x, y) for y in range(top, h) for x in (0, 1)]
others = w * (h - top) - colours[0][0]
if others > 16 * 16 * scale * scale or any(px[p] != page for p in frame):
    print(f"{len(colours)} colours, {others} pixels not {page}")
else:
    print(*page)
PY
}

# The window's own pixels as a PNG, and whether they are all `colour`.
window_is() {
  import -window "$wid" "$WORK/window.png" 2>/dev/null &&
    [ "$(one_colour "$WORK/window.png" "$scale" "$format" "$size")" = "$1" ]
}

# check FORMAT SCALE PLANES WIDTHxHEIGHT: the format's blue page, headless, is one colour;
# in the window at SCALE the client area has the size given and shows only that colour.
# No FORMAT letter: the window first shows the selection screen (1440 x 1080 at scale 2,
# 4:3) and the letter is typed into it.
check() {
  local format=$1 scale=$2 planes=$3 size=$4 letter=() colour
  [ "${format:0:1}" = "+" ] || letter=("$format")
  format=${format#+}
  case $format in
    f | c) make_picture 320 200 "$planes" ;;
    *) make_picture 640 350 "$planes" ;;
  esac
  printf 'shot headless.png\nkey Q\n' >quit.txt
  run "$PROGRAM" --headless --script quit.txt -f blue.lbm "$format"
  [ $status -eq 0 ] || fail "$format headless: status $status: $(cat "$WORK/stderr")"
  colour=$(one_colour headless.png 1 "$format")
  [[ $colour =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]] || fail "$format headless: $colour"

  start_window "$PROGRAM" --scale "$scale" -f blue.lbm "${letter[@]}"
  if [ ${#letter[@]} -eq 0 ]; then
    local text=$((720 * scale))x$((540 * scale))
    poll '[ "$(window_size)" = $text ]' ||
      fail "the selection screen at scale $scale: $(window_size), expected $text"
    xdotool key "$format"
  fi
  poll '[ "$(window_size)" = "$size" ]' ||
    fail "$format at scale $scale: $(window_size), expected $size"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove --window "$wid" $((WIDTH / 2)) $((HEIGHT / 2))
  poll 'window_is "$colour"' ||
    fail "$format: the window shows $(one_colour "$WORK/window.png" "$scale" "$format" "$size"), expected only $colour"
  xdotool key Q
  program_ends
}

# FORMAT (+ typed on the selection screen), scale, planes of the picture, window.
passed=0
while read -r format scale planes size; do
  check "$format" "$scale" "$planes" "$size"
  passed=$((passed + 1))
done <<'CASES'
+f 2 8 640x480
c 1 4 320x240
j 1 4 640x480
e 2 4 1280x960
CASES
echo "$passed passed, 0 failed"
