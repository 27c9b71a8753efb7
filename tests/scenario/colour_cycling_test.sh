#!/bin/bash
# Colour cycling in the real program: pictures made with ppmtoilbm get CRNG chunks written
# here (a range at the fastest rate, one of a single colour at the fastest rate, one at half
# speed) and are loaded headless with -f. Tab starts cycling; after every tick of the
# virtual clock the shot shows the fast range's colours one step further round, the half
# speed range every second tick, and nothing else moved; Tab again stops it and the shot is
# the one from before, pixel for pixel, however far the colours went. A picture without
# CRNG chunks keeps the default ranges, whose rate 0 never moves. In the VGA's 16 and 256
# colours (the DAC), on the EGA (its palette registers) and on the Tandy (its video gate
# array).
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
set -e

# add_ranges FILE LOW HIGH FILE-RATE...: the CRNG chunks, in that order, just before BODY.
add_ranges() {
  "$PYTHON" - "$@" <<'PY'
import struct, sys
path, values = sys.argv[1], [int(v) for v in sys.argv[2:]]
data = open(path, "rb").read()
ranges = b"".join(b"CRNG" + struct.pack(">IhhhBB", 8, 0, rate, 0, low, high)
                  for low, high, rate in zip(values[0::3], values[1::3], values[2::3]))
body = data.index(b"BODY", 12)
data = data[:body] + ranges + data[body:]
open(path, "wb").write(data[:4] + struct.pack(">I", len(data) - 8) + data[8:])
PY
}

# check_cycled DIR COLOURS BASE SHOT STEPS LOW HIGH [LOW HIGH]...: in SHOT every colour
# of the picture shows what it showed in BASE, except the colours of each range LOW..HIGH,
# which show BASE's colours STEPS places further round (STEPS for the first range, half of
# it, rounded down, for the second). Only the page view is compared (the picture sits at its
# top left); the pointer's 16 x 16 pixels at the centre and the brush under it are left
# out. LETTER names the format.
check_cycled() {
  "$PYTHON" - "$@" <<'PY'
import os, sys
from PIL import Image
sys.path.insert(0, os.environ["QP_SOURCE"] + "/tests/scenario")
from main_screen import Layout, under_brush
directory, count, base, shot, steps = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], int(sys.argv[5])
ranges = [int(v) for v in sys.argv[6:]]
picture = Image.open(f"{directory}/pic.ppm").convert("RGB")
index = {c: i for i, c in enumerate(Image.open(f"{directory}/map.ppm").convert("RGB").getdata())}

def shown(name):
    im = Image.open(f"{directory}/{name}").convert("RGB")
    w, h = im.size
    src, px, colours = picture.load(), im.load(), {}
    view = Layout(os.environ["LETTER"], w, h, count)
    for y in range(picture.size[1]):
        for x in range(picture.size[0]):
            sx, sy = x + view.view[0], y + view.view[1]
            if not view.in_view(sx, sy):
                continue
            if w // 2 <= sx < w // 2 + 16 and h // 2 <= sy < h // 2 + 16:
                continue
            if under_brush(sx, sy, w // 2, h // 2):
                continue
            i = index[src[x, y]]
            if colours.setdefault(i, px[sx, sy]) != px[sx, sy]:
                sys.exit(f"{name}: colour {i} shows both {colours[i]} and {px[sx, sy]}")
    return colours

before, after = shown(base), shown(shot)
expected = dict(before)
for k, (low, high) in enumerate(zip(ranges[0::2], ranges[1::2])):
    n = steps if k == 0 else steps // 2
    size = high - low + 1
    for i in range(low, high + 1):
        expected[i] = before[low + (i - low - n) % size]
wrong = [i for i in range(count) if after[i] != expected[i]]
if wrong:
    i = wrong[0]
    sys.exit(f"{shot}: {len(wrong)} colours wrong; colour {i} shows {after[i]}, expected {expected[i]}")
PY
}

same_pixels() {
  "$PYTHON" -c '
import sys
from PIL import Image
a, b = (Image.open(f).convert("RGB") for f in sys.argv[1:3])
sys.exit(None if a.tobytes() == b.tobytes() else f"{sys.argv[2]} differs from {sys.argv[1]}")
' "$1" "$2"
}

# script W H: Tab, a shot after each of five ticks, Tab, shots right away and two ticks
# later. After each key the pointer is moved to where it is (the centre), so that the key
# is taken before the script goes on, whichever poll or wait of the program it came at.
script() {
  local stay="move $(($1 / 2)) $(($2 / 2))"
  printf 'shot base.png\nkey Tab\n%s\nshot t0.png\n' "$stay"
  for t in 1 2 3 4 5; do printf 'wait 1\nshot t%s.png\n' "$t"; done
  printf 'key Tab\n%s\nshot stopped.png\nwait 2\nshot later.png\nkey Q\n' "$stay"
}

passed=0
while read -r name letter video w h colours fast single half; do
  dir="$WORK/$name"
  make_picture "$dir" "$w" "$h" "$colours"
  lo=${fast%-*} hi=${fast#*-} hlo=${half%-*} hhi=${half#*-}
  add_ranges "$dir/pic.lbm" "$lo" "$hi" 4916 "$single" "$single" 4916 "$hlo" "$hhi" 2458
  session "$name" "$(script "$w" "$h")" --video "$video" "$letter" -f pic.lbm
  printed_nothing
  same_pixels base.png t0.png || fail "$name: starting changed the colours"
  for t in 1 2 3 4 5; do
    message=$(LETTER=$letter check_cycled "$dir" "$colours" base.png "t$t.png" "$t" "$lo" "$hi" "$hlo" "$hhi" 2>&1) ||
      fail "$name: $message"
    message=$(same_pixels "t$((t - 1)).png" "t$t.png" 2>&1) && fail "$name: tick $t changed nothing"
  done
  same_pixels base.png stopped.png || fail "$name: stopping did not restore the colours"
  same_pixels base.png later.png || fail "$name: the colours moved after stopping"
  passed=$((passed + 1))
done <<'CASES'
vga_16 k vga-vesa 640 480 16 1-4 5 8-11
vga_256 f vga-vesa 320 200 256 16-31 40 60-63
ega_64 e ega 640 350 16 1-4 5 8-11
tandy_320 m tandy 320 200 16 1-4 5 8-11
tandy_640 n tandy 640 200 16 1-4 5 8-11
CASES

# Without CRNG chunks the default ranges hold, at rate 0.
make_picture "$WORK/defaults" 640 480 16
session defaults 'shot base.png\nkey Tab\nmove 320 240\nwait 3\nshot cycling.png\nkey Q\n' k -f pic.lbm
printed_nothing
same_pixels base.png cycling.png || fail "defaults: the default ranges moved"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
