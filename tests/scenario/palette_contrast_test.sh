#!/bin/bash
# The first and the last colour are kept apart on the screen only, and only by changing the
# last: pictures whose first colour is light or dark and whose last colour is close to it,
# made with netpbm's ppmtoilbm in 2, 16 and 256 colours, are loaded headless with -f. The
# shot shows every colour as the file has it, the first included, except that the last
# colour of the screen is black after a light first colour and white after a dark one. A
# white-then-black picture in 2 colours, loaded in a 16-colour format whose default last
# colour is white, keeps its white and its black.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
set -e

# check_shot DIR SCREEN-W SCREEN-H SCREEN-COLOURS SHOWN-LAST LETTER: the shot is the screen's
# size; in the page view the picture's area shows the source and the rest the
# checkerboard of the first and the last colour, each
# colour as the file's CMAP holds it on the 6-bit DAC, but the screen's last colour as
# SHOWN-LAST; the pointer's 16 x 16 pixels at the centre and the brush under it are not
# compared. Every colour of
# the file appears.
check_shot() {
  "$PYTHON" - "$@" "$QP_SOURCE/tests/scenario" <<'PY'
import struct, sys
from PIL import Image
directory, sw, sh, screen_colours = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
shown_last = tuple(bytes.fromhex(sys.argv[5]))
sys.path.insert(0, sys.argv[7])
from main_screen import Layout, beyond_page, under_brush
view = Layout(sys.argv[6], sw, sh, screen_colours)
data = open(f"{directory}/pic.lbm", "rb").read()
at, cmap = 12, None
while at + 8 <= len(data):
    size = struct.unpack_from(">I", data, at + 4)[0]
    if data[at:at + 4] == b"CMAP":
        body = data[at + 8:at + 8 + size]
        cmap = [tuple(body[i:i + 3]) for i in range(0, size, 3)]
    at += 8 + size + (size & 1)
if cmap is None:
    sys.exit("the file has no CMAP")
index = {c: i for i, c in enumerate(cmap)}
shown = Image.open(f"{directory}/shot.png").convert("RGB")
if shown.size != (sw, sh):
    sys.exit(f"shot size {shown.size}, expected {(sw, sh)}")
picture = Image.open(f"{directory}/pic.ppm").convert("RGB")
pw, ph = picture.size

def on_dac(c):
    return tuple((v >> 2) * 255 / 63 for v in c)

def near(a, b):
    return all(abs(x - y) <= 1 for x, y in zip(a, b))

def expected(i):
    return shown_last if i == screen_colours - 1 else cmap[i]

src = picture.load()
got = shown.load()
wrong, first, used = 0, None, set()
for y in range(sh):
    for x in range(sw):
        if not view.in_view(x, y):
            continue
        px, py = x - view.view[0], y - view.view[1]
        inside = px < pw and py < ph
        i = index[src[px, py]] if inside else beyond_page(x, y, screen_colours)
        if inside:
            used.add(i)
        if sw // 2 <= x < sw // 2 + 16 and sh // 2 <= y < sh // 2 + 16:
            continue  # the pointer
        if under_brush(x, y, sw // 2, sh // 2):
            continue
        if not near(got[x, y], on_dac(expected(i))):
            wrong += 1
            first = first or (x, y, i, got[x, y], expected(i))
if wrong:
    x, y, i, g, w = first
    sys.exit(f"{wrong} pixels differ; first at {(x, y)}, colour {i}: shown {g}, expected {w}")
if len(used) != len(cmap):
    sys.exit(f"the picture shows {len(used)} of its {len(cmap)} colours")
PY
}

passed=0
while read -r name letter sw sh screen_colours pw ph colours first last shown_last; do
  make_picture "$WORK/$name" "$pw" "$ph" "$colours" "$first" "$last"
  session "$name" 'shot shot.png\nkey Q\n' "$letter" -f pic.lbm
  printed_nothing
  message=$(check_shot "$WORK/$name" "$sw" "$sh" "$screen_colours" "$shown_last" "$letter" 2>&1) ||
    fail "$name: $message"
  passed=$((passed + 1))
done <<'CASES'
white_black_in_16 k 640 480 16 200 120 2 ffffff 000000 000000
light_2 g 640 480 2 640 480 2 ffffff f0f0f0 000000
dark_2 g 640 480 2 300 200 2 000000 202020 ffffff
light_16 k 640 480 16 640 480 16 f8f8f8 e8e8f0 000000
dark_16 k 640 480 16 320 200 16 101010 000000 ffffff
light_256 f 320 200 256 320 200 256 fcfcfc f0f0e0 000000
dark_256 f 320 200 256 200 100 256 000000 202020 ffffff
CASES
echo "$passed passed, 0 failed"
