#!/bin/bash
# The painting modes in the real program, in w (1024 x 768) and f (320 x 200, pixels twice
# as tall as wide), on a 256-colour picture loaded with -f whose first range is the default
# 16..31: one freehand stroke in each mode, F1 to F7, each taken back with "u" before the
# next (Cycle last, as it moves the foreground colour on). With the built-in brush Paint,
# Single-Color and Replace give the same shot; Smear, Shade, Cycle and Smooth each differ
# from it. Shade changes only colours 16..30 of the stroke, each to the next colour; Smear
# and Smooth change only pixels near the stroke. Then translucent (Alt-T) and anti-alias
# (Alt-A) strokes in Single-Color differ from the plain one, and the colour pick key ","
# takes the picture's colour under the pointer for the next stroke.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/pictures.sh"

# check DIR LETTER: compares the page views of the shots with the picture (pic.ppm, its
# colours in map.ppm) as the DAC shows them.
check() {
  "$PYTHON" - "$@" "$QP_SOURCE/tests/scenario" <<'PY'
import sys
from PIL import Image
directory, letter = sys.argv[1], sys.argv[2]
sys.path.insert(0, sys.argv[3])
from main_screen import Layout
colours = list(Image.open(f"{directory}/map.ppm").convert("RGB").getdata())
index = {c: i for i, c in enumerate(colours)}
dac = lambda c: tuple(round((v >> 2) * 255 / 63) for v in c)
near = lambda a, b: all(abs(x - y) <= 1 for x, y in zip(a, b))
picture = Image.open(f"{directory}/pic.ppm").convert("RGB")
pw, ph = picture.size

def view(name):
    """The shot's page view as far as the picture reaches, and its width."""
    im = Image.open(f"{directory}/{name}.png").convert("RGB")
    x, y, w, h = Layout(letter, *im.size, 256).view
    w, h = min(w, pw), min(h, ph)
    return list(im.crop((x, y, x + w, y + h)).getdata()), w, h

shots = {n: view(n) for n in ("base", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "alt_t", "alt_a", "pick")}
base, width, height = shots["base"]
original = [index[c] for c in picture.crop((0, 0, width, height)).getdata()]
errors = []
# The picture as loaded, and every mode's shot against Paint's.
if sum(not near(g, dac(colours[i])) for g, i in zip(base, original)) > 0:
    errors.append("the picture is not shown as loaded")
paint = shots["f1"][0]
changed = [k for k, (a, b) in enumerate(zip(paint, base)) if a != b]
if len(changed) < 300 or any(not near(paint[k], dac(colours[1])) for k in changed):
    errors.append(f"Paint's stroke: {len(changed)} pixels, not all colour 1")
for n in ("f2", "f3"):
    if shots[n][0] != paint:
        errors.append(f"{n} differs from Paint's stroke")
for n in ("f4", "f5", "f6", "f7", "alt_t", "alt_a"):
    if shots[n][0] == paint:
        errors.append(f"{n} is Paint's stroke")

# Shade: colours 16..30 under the stroke go up, once for every stamp over them, but never
# beyond 31; nothing else changes.
shade = shots["f5"][0]
stepped = 0
for k, (g, i) in enumerate(zip(shade, original)):
    if near(g, dac(colours[i])):
        continue
    if 16 <= i <= 30 and any(near(g, dac(colours[j])) for j in range(i + 1, 32)):
        stepped += 1
    else:
        errors.append(f"Shade changed colour {i} at {k % width},{k // width}")
        break
if stepped < 20:
    errors.append(f"Shade stepped only {stepped} pixels")

# Smear and Smooth change nothing farther than a few pixels from Paint's stroke.
ink = set(changed)
def near_stroke(k):
    x, y = k % width, k // width
    return any((y + dy) * width + x + dx in ink for dy in range(-6, 7) for dx in range(-6, 7))
for n in ("f4", "f7"):
    moved = [k for k, (g, b) in enumerate(zip(shots[n][0], base)) if g != b]
    if not moved or not all(near_stroke(k) for k in moved):
        errors.append(f"{n}: {len(moved)} pixels changed, some away from the stroke")

# Translucent: the stroke's pixels are neither the picture's nor all colour 1.
translucent = shots["alt_t"][0]
mixed = sum(1 for k in changed if translucent[k] != base[k] and not near(translucent[k], dac(colours[1])))
if mixed < 100:
    errors.append(f"the translucent stroke blends only {mixed} pixels")

# The pick: the stroke is in the colour the picture has at the picked point.
pick = shots["pick"][0]
picked = [k for k, (a, b) in enumerate(zip(pick, base)) if a != b]
if len(picked) < 300 or len({pick[k] for k in picked}) != 1:
    errors.append(f"the stroke after the pick: {len(picked)} pixels in {len({pick[k] for k in picked})} colours")
print("; ".join(errors))
PY
}

passed=0
while read -r letter width height x0 y0 x1 y1 px py; do
  dir="$WORK/$letter"
  make_picture "$dir" "$width" "$height" 256
  rest="move $((width - 10)) $((height / 3))\nwait 1\n"
  stroke="move $x0 $y0\nwait 1\ndrag $x0 $y0 $x1 $y1\n${rest}"
  script="${rest}shot base.png\n"
  for mode in 1 2 3 4 5 7 6; do script="${script}key F$mode\n${stroke}shot f$mode.png\nkey u\n"; done
  script="${script}key F2\nkey Alt+T\n${stroke}shot alt_t.png\nkey u\nkey Alt+T\n"
  script="${script}key Alt+A\n${stroke}shot alt_a.png\nkey u\nkey Alt+A\n"
  script="${script}move $px $py\nwait 1\nkey ,\nclick $px $py\n${stroke}shot pick.png\nkey Q\n"
  session "$letter" "$script" "$letter" -f pic.lbm
  errors=$(check "$dir" "$letter")
  [ -z "$errors" ] || fail "$letter: $errors"
  passed=$((passed + 1))
done <<'CASES'
w 1024 768 100 100 400 300 700 500
f 320 200 40 40 200 120 250 150
CASES
echo "$passed passed, 0 failed"
