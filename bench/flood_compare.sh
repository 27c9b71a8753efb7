#!/usr/bin/env bash
# Times the program's flood fill beside Pillow's ImageDraw.floodfill and ImageMagick's
# floodfill on the same pictures in one run: the whole empty picture of format k (640 x
# 480, mask mode) and of format w (1024 x 768, direct mode), seen over the whole screen,
# and the serpentine maze of one-pixel corridors over all of k's picture. Ours and Pillow's are timed in-process
# (one fill of the whole area), ImageMagick's as whole processes (load, fill, save).
#
#   bench/flood_compare.sh [BUILD_DIR [RUNS]]
#
# BUILD_DIR needs the benchmarks (-DQP_BENCH=ON) built with `ninja flood_bench`.
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-10}
bench="$build/bench/flood_bench"
[[ -x $bench ]] || { echo "missing $bench (ninja -C $build flood_bench)" >&2; exit 1; }
for tool in hyperfine convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
python=/usr/bin/python3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$python" - <<'PY'
from PIL import Image
def maze(w, h):
    im = Image.new("L", (w, h), 0)
    px = im.load()
    for y in range(1, h, 2):
        gap = w - 1 if (y // 2) % 2 else 0
        for x in range(w):
            if x != gap:
                px[x, y] = 3
    return im
Image.new("L", (640, 480), 0).save("k_empty.png")
Image.new("L", (1024, 768), 0).save("w_empty.png")
maze(640, 480).save("k_maze.png")
PY

echo "picture    ours (ms)  Pillow (ms)  ImageMagick process (ms)"
ours=$("$bench" --benchmark_format=csv --benchmark_repetitions=1 2>/dev/null | grep '^"BM_FloodFill')
for case in "k_empty:k0w1:0/empty0maze1:0" "w_empty:k0w1:1/empty0maze1:0" "k_maze:k0w1:0/empty0maze1:1"; do
  IFS=: read -r name a b <<<"$case"
  mine=$(grep "$a:$b\"" <<<"$ours" | cut -d, -f4 | head -1)
  pillow=$("$python" - "$name.png" "$runs" <<'PY'
import sys, time
from PIL import Image, ImageDraw
src = Image.open(sys.argv[1]).convert("L")
best = None
for i in range(int(sys.argv[2])):
    im = src.copy()
    t = time.perf_counter()
    ImageDraw.floodfill(im, (0, 0), 1)
    d = time.perf_counter() - t
    best = d if best is None else min(best, d)
print(f"{best * 1000:.2f}")
PY
)
  magick=$(hyperfine -N --runs "$runs" --export-json m.json \
    "convert $name.png -fill gray1 -draw 'color 0,0 floodfill' out.png" >/dev/null 2>&1 &&
    "$python" -c 'import json; print("%.1f" % (json.load(open("m.json"))["results"][0]["min"] * 1000))')
  printf '%-10s %-10s %-12s %s\n' "$name" "$mine" "$pillow" "$magick"
done
