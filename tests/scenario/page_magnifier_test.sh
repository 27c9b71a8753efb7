#!/bin/bash
# The magnifier on a 2000 x 1500 picture in format k: at factors 2, 4, 8 and 9 (the keys
# 2, 4, 8 and >) the magnified view shows a part of what the normal view shows, every pixel
# enlarged; a stroke painted in the magnified view is shown in both views; after the
# splitter is dragged to the right the two views still agree, the normal one wider, and
# again after F10 twice; m switches the magnifier off and the whole view is the normal view
# again.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/pictures.sh"

dir="$WORK/mag"
make_picture "$dir" 2000 1500 16
rest='move 620 470\nwait 1\n'
start="move 300 200\nwait 1\nkey 4\n${rest}shot m4.png\n"
script="${start}drag 400 150 440 190\n${rest}shot painted.png\n"
script+="move 300 200\nwait 1\nkey 2\n${rest}shot m2.png\nmove 300 200\nwait 1\nkey 8\n${rest}shot m8.png\n"
script+="key >\n${rest}shot m9.png\nkey Q\n"
session mag "$script" k -f pic.lbm

# The splitter's inside: the view's columns that are paper all the way down.
splitter() {
  "$PYTHON" - "$1" <<'PY'
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
white = [x for x in range(592) if all(im.getpixel((x, y)) == (255, 255, 255) for y in range(16, 480, 7))]
print(white[0] if white else -1)
PY
}
split=$(splitter "$dir/m4.png")
[ "$split" -gt 0 ] || fail "no splitter in the shot at factor 4"
script="${start}move $split 240\nwait 1\ndrag $split 240 $((split + 100)) 240\n${rest}shot split.png\n"
# The bars hidden and shown again: the views keep their regions, a stroke shows in both.
script+="key F10\nwait 1\nkey F10\nwait 1\ndrag 500 300 540 330\n${rest}shot bars.png\n"
script+="key m\n${rest}shot off.png\nkey Q\n"
session mag "$script" k -f pic.lbm

message=$("$PYTHON" - "$dir" <<'PY'
import random, sys
from PIL import Image, ImageChops
d = sys.argv[1]
load = lambda n: Image.open(f"{d}/{n}").convert("RGB")
VIEW_TOP, VIEW_W, VIEW_H = 16, 592, 464
problems = []

def views(shot):
    """The normal and the magnified view of a shot, split at the paper columns."""
    white = [x for x in range(VIEW_W)
             if all(shot.getpixel((x, y)) == (255, 255, 255) for y in range(VIEW_TOP, 480, 7))]
    if not white:
        return None, None
    normal = shot.crop((0, VIEW_TOP, white[0] - 1, 480))
    magnified = shot.crop((white[-1] + 2, VIEW_TOP, VIEW_W, 480))
    return normal, magnified

def agree(name, f):
    """Some offset of the normal view shows every sampled magnified pixel."""
    normal, magnified = views(load(name))
    if normal is None:
        return f"{name}: no splitter"
    mw, mh = magnified.width // f, magnified.height // f
    rng = random.Random(f)
    points = [(rng.randrange(magnified.width), rng.randrange(magnified.height)) for _ in range(150)]
    n, m = normal.load(), magnified.load()
    for dy in range(0, normal.height - mh + 1):
        for dx in range(0, normal.width - mw + 1):
            if all(n[dx + x // f, dy + y // f] == m[x, y] for x, y in points):
                return None
    return f"{name}: the magnified view is not the normal view enlarged {f} times"

for name, f in (("m4.png", 4), ("painted.png", 4), ("m2.png", 2), ("m8.png", 8), ("m9.png", 9),
                ("split.png", 4), ("bars.png", 4)):
    problem = agree(name, f)
    if problem:
        problems.append(problem)
before, after = views(load("m4.png"))[0], views(load("painted.png"))[0]
if before.size != after.size or ImageChops.difference(before, after).getbbox() is None:
    problems.append("the stroke in the magnified view is not in the normal view")
if views(load("split.png"))[0].width <= before.width:
    problems.append("the splitter did not move right")
split, bars = views(load("split.png"))[0], views(load("bars.png"))[0]
if split.size != bars.size or ImageChops.difference(split, bars).getbbox() is None:
    problems.append("after F10 twice the stroke in the magnified view is not in the normal view")
if views(load("off.png"))[0] is not None:
    problems.append("m left the magnifier on")
print("; ".join(problems))
PY
)
[ -z "$message" ] || fail "$message"
echo "1 passed, 0 failed"
