#!/bin/bash
# A 4000 x 4000 picture in format w, too large for expanded memory, lives in the page file;
# the page raster holds only a screen-sized window of it: the arrow keys and the hand
# tool scroll to its bottom-right corner alike; a stroke painted there stays when the
# view scrolls back to the top-left corner and again to the far one; Quit's SAVe then
# writes the picture with the stroke at its place and nothing else changed.
source "$(dirname "$0")/common.sh"
command -v ppmtoilbm >/dev/null || { echo "ppmtoilbm is not installed: skipped"; exit 77; }
command -v ilbmtoppm >/dev/null || { echo "ilbmtoppm is not installed: skipped"; exit 77; }
set -e
SCENARIO="$QP_SOURCE/tests/scenario"

# The picture: 256 colours whose components survive the 6-bit DAC.
mkdir -p "$WORK/made"
"$PYTHON" - "$WORK/made" <<'PY'
import random, sys
from PIL import Image
side, count = 4000, 256
rng = random.Random(4000)
palette = [(0, 0, 0)] + [tuple(rng.choice([0] + [4 * k + 3 for k in range(1, 64)]) for _ in range(3))
                         for _ in range(count - 1)]
rows = bytes(((x // 7) ^ (x * 5 // 3)) % count for x in range(side + count))
data = b"".join(rows[y % count:y % count + side] for y in range(side))
image = Image.frombytes("P", (side, side), data)
image.putpalette([c for rgb in palette for c in rgb])
image.convert("RGB").save(f"{sys.argv[1]}/pic.ppm")
PY
ppmtoilbm -maxplanes 8 "$WORK/made/pic.ppm" >"$WORK/made/pic.lbm" 2>/dev/null

rest='move 1010 760\nwait 1\n'
keys_corner="move 500 400\nwait 1\n$(repeat_key Right 400)$(repeat_key Down 500)${rest}"
keys_back="move 500 400\nwait 1\n$(repeat_key Left 400)$(repeat_key Up 500)${rest}"
hand=$("$PYTHON" -c 'import sys; sys.path.insert(0, sys.argv[1]); from main_screen import Layout; print(*Layout("w", 1024, 768, 256).icon_centre(15))' "$SCENARIO")
hand_drags() { local s="click $hand\n" i; for i in 1 2 3 4 5 6; do s+="drag $1\n"; done; printf '%s' "$s$rest"; }
hand_corner=$(hand_drags '900 700 100 100')
hand_back=$(hand_drags '100 100 900 700')
# Screen (900, 700) shows picture (3924, 3932) with the view at the far corner.
paint='key d\ndrag 900 700 950 740\n'
save='key Q\nwait 1\nkey s\nwait 1\n'

passed=0
for way in keys hand; do
  if [ "$way" = keys ]; then corner=$keys_corner back=$keys_back; else corner=$hand_corner back=$hand_back; fi
  mkdir -p "$WORK/$way"
  cp "$WORK/made/pic.lbm" "$WORK/$way/pic.lbm"
  script="${corner}shot corner.png\n${paint}${rest}shot painted.png\n${back}shot back.png\n"
  script+="${corner}shot again.png\n${save}"
  session "$way" "$script" w -f pic.lbm
  printed_nothing
  [ ! -e 'zu_pict.$$$' ] || fail "$way: the page file was left behind"
  ilbmtoppm pic.lbm >saved.ppm 2>"$WORK/ilbmtoppm" || fail "$way: ilbmtoppm: $(cat "$WORK/ilbmtoppm")"
  message=$("$PYTHON" - "$WORK/$way" "$WORK/made/pic.ppm" <<'PY'
import sys
from PIL import Image, ImageChops
d, source = sys.argv[1], Image.open(sys.argv[2]).convert("RGB")
vw, vh = 976, 752
view = lambda n: Image.open(f"{d}/{n}").convert("RGB").crop((0, 16, vw, 16 + vh))
shown = lambda x, y: source.crop((x, y, x + vw, y + vh)).point(lambda v: round((v >> 2) * 255 / 63))
same = lambda a, b: ImageChops.difference(a, b).getbbox() is None
problems = []
if not same(view("corner.png"), shown(4000 - vw, 4000 - vh)):
    problems.append("the view did not reach the picture's bottom-right corner")
if not same(view("back.png"), shown(0, 0)):
    problems.append("the view did not scroll back to the top-left corner")
box = ImageChops.difference(view("painted.png"), view("corner.png")).getbbox()
if box is None or not (890 <= box[0] <= 900 and 675 <= box[1] <= 690):
    problems.append(f"the stroke is at {box} on the screen")
if not same(view("again.png"), view("painted.png")):
    problems.append("the stroke is not there after scrolling away and back")
saved = Image.open(f"{d}/saved.ppm").convert("RGB")
if saved.size != (4000, 4000):
    problems.append(f"the saved picture is {saved.size}")
elif box is not None:
    # The file keeps the palette's 8-bit components, which the source has too.
    changed = ImageChops.difference(saved, source).getbbox()
    want = (4000 - vw + box[0], 4000 - vh + box[1], 4000 - vw + box[2], 4000 - vh + box[3])
    if changed != want:
        problems.append(f"the saved picture differs at {changed}, not at {want}")
print("; ".join(problems))
PY
)
  [ -z "$message" ] || fail "$way: $message"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
