#!/bin/bash
# Symmetry over a 4000 x 4000 picture in format w, which lives in the page file: the
# centre is placed with "pLACe cENTEr" (cyclic, 2 points) while the window holds the
# picture's top-left part; the view then scrolls far enough for the window to move, and
# one dab is painted. Its half turn lands about the placed centre's picture pixel, and
# the saved picture has the two dabs there and nothing else changed.
source "$(dirname "$0")/common.sh"
command -v ppmtoilbm >/dev/null || { echo "ppmtoilbm is not installed: skipped"; exit 77; }
command -v ilbmtoppm >/dev/null || { echo "ilbmtoppm is not installed: skipped"; exit 77; }
set -e
source "$(dirname "$0")/requesters.sh"
source "$(dirname "$0")/symmetry.sh"

# Black but for a strip of 256 colours (white among them, which the requesters take), so
# that the file keeps 8 planes.
mkdir -p "$WORK/made"
"$PYTHON" - "$WORK/made" <<'PY'
import sys
from PIL import Image
image = Image.new("RGB", (4000, 4000))
for i in range(1, 256):
    level = lambda k: 4 * ((i * k) % 64) + 3
    image.putpixel((i, 0), (255, 255, 255) if i == 255 else (level(1), level(5) ^ 64, i // 64 * 64 + 3))
image.save(f"{sys.argv[1]}/pic.ppm")
PY
ppmtoilbm -maxplanes 8 "$WORK/made/pic.ppm" >"$WORK/made/pic.lbm" 2>/dev/null

# The places of w (symmetry.sh's are k's).
read -r sym_x sym_y view_x view_y <<<"$("$PYTHON" -c 'import sys; sys.path.insert(0, sys.argv[1]); from main_screen import Layout; l = Layout("w", 1024, 768, 256); print(*l.icon_centre(17), *l.view[:2])' "$QP_SOURCE/tests/scenario")"
open_requester="move 300 300\nwait 1\nclick $sym_x $sym_y right\nwait 1\n"

mkdir -p "$WORK/look" "$WORK/paint"
cp "$WORK/made/pic.lbm" "$WORK/look/pic.lbm"
session look "${open_requester}move 1023 767\nwait 1\nshot req.png\nkey Esc\nwait 1\nkey Q\n" w -f pic.lbm
place=$(text_at "$WORK/look/req.png" '[pLACe cENTEr]')
cyclic=$(text_at "$WORK/look/req.png" cYCLIc)
[ -n "$place" ] && [ -n "$cyclic" ] || fail "the symmetry requester's texts were not found"

# The centre at picture (900, 700); the view then at (800, 640), the dab at picture
# (960, 730), its half turn at (840, 670).
centre="$((view_x + 900)) $((view_y + 700))"
dab="$((view_x + 160)) $((view_y + 90))"
script="${open_requester}click $cyclic\nwait 1\nkey 2\nclick $place\nwait 1\nmove $centre\nwait 1\nclick $centre\nwait 1\n"
script+="key d\nwait 1\nmove 500 400\nwait 1\n$(repeat_key Right 100)$(repeat_key Down 80)"
script+="move $dab\nwait 1\nclick $dab\nwait 1\nmove 1010 760\nwait 1\nkey Q\nwait 1\nkey s\nwait 1\n"
cp "$WORK/made/pic.lbm" "$WORK/paint/pic.lbm"
session paint "$script" w -f pic.lbm
printed_nothing
ilbmtoppm pic.lbm >saved.ppm 2>"$WORK/ilbmtoppm" || fail "ilbmtoppm: $(cat "$WORK/ilbmtoppm")"
message=$("$PYTHON" - "$WORK/paint/saved.ppm" "$WORK/made/pic.ppm" "$QP_SOURCE/tests/scenario" <<'PY'
import sys
from PIL import Image, ImageChops
sys.path.insert(0, sys.argv[3])
from blots import blot_middles
saved, source = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
if saved.size != source.size:
    sys.exit(print(f"the saved picture is {saved.size}"))
# The changed pixels below the strip (whose colours the file may merge), as blots of
# touching pixels; each blot's middle.
diff = ImageChops.difference(saved, source)
diff.paste((0, 0, 0), (0, 0, 4000, 1))
box = diff.getbbox()
if box is None:
    sys.exit(print("nothing was painted"))
px = diff.load()
ink = {(x, y) for y in range(box[1], box[3]) for x in range(box[0], box[2]) if px[x, y] != (0, 0, 0)}
middles = blot_middles(ink)
want = [(960, 730), (840, 670)]
near = lambda a, b: abs(a[0] - b[0]) <= 1.5 and abs(a[1] - b[1]) <= 1.5
if len(middles) != 2 or not all(any(near(m, w) for m in middles) for w in want):
    print(f"the dabs are at {sorted(middles)}, not at {want}")
PY
)
[ -z "$message" ] || fail "$message"
echo PASS
