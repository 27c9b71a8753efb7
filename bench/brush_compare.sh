#!/usr/bin/env bash
# Times the custom brush's turn by 33 degrees and stretch by 3/2 (bench/brush_bench.cpp)
# beside Pillow's rotate(33, NEAREST) and resize(NEAREST) of the same images in the same
# run: the largest brush of format w (256 x 253) and a 1024 x 1024 image, both holding
# (x * 7 + y * 3 + (x * y >> 6)) & 255 in one byte a pixel (Pillow mode "L"). The brush's
# turn makes the whole turned box (352 x 352, and 1416 x 1416 for the large image), so
# Pillow is timed with expand=True as well as with its default, which keeps the size.
#
#   bench/brush_compare.sh [BUILD_DIR]
#
# BUILD_DIR needs the benchmarks (-DQP_BENCH=ON) built with `ninja brush_bench`; use a
# RelWithDebInfo build without sanitizers.
set -euo pipefail

build=$(realpath "${1:-build}")
bench="$build/bench/brush_bench"
[[ -x $bench ]] || { echo "missing $bench (ninja -C $build brush_bench)" >&2; exit 1; }
PYTHON=/usr/bin/python3
[ -x "$PYTHON" ] || PYTHON=python3

echo "## Quol-Paint (ms per call)"
"$bench" --benchmark_min_time=0.5 2>/dev/null | awk '/^BM_/ {printf "%-22s %8.3f\n", $1, $2}'

echo
echo "## Pillow $("$PYTHON" -c 'import PIL; print(PIL.__version__)') (ms per call, best of 7 runs)"
"$PYTHON" - <<'PY'
import timeit
from PIL import Image

def pattern(w, h):
    im = Image.new("L", (w, h))
    im.putdata([(x * 7 + y * 3 + (x * y >> 6)) & 255 for y in range(h) for x in range(w)])
    return im

for name, im in (("brush 256x253", pattern(256, 253)), ("image 1024x1024", pattern(1024, 1024))):
    w, h = im.size
    cases = (
        ("rotate(33, NEAREST)", lambda: im.rotate(33, Image.NEAREST)),
        ("rotate(33, NEAREST, expand)", lambda: im.rotate(33, Image.NEAREST, expand=True)),
        ("resize(3/2, NEAREST)", lambda: im.resize((w * 3 // 2, h * 3 // 2), Image.NEAREST)),
    )
    for label, call in cases:
        n = 50
        best = min(timeit.repeat(call, number=n, repeat=7)) / n
        print(f"{name:16} {label:28} {best * 1000:8.3f}")
PY
