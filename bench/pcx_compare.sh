#!/usr/bin/env bash
# Times the program's PCX reader and writer beside netpbm (pcxtoppm, ppmtopcx), ImageMagick
# (convert) and Pillow on the same pictures, in one run: 640 x 480 in 16 colours (four
# planes of one bit), 1024 x 768 in 256 colours, both written by the program's writer
# (through pcxconv), and 4000 x 4000 in 256 colours (written by ppmtopcx).
#
# Whole processes with hyperfine: ours is pcxconv (PCX to PPM and back, as the netpbm tools
# and convert do) and, for the 4000 x 4000 picture, which no raster holds, iffread (the load
# command of -f: the page file behind a 1024 x 768 window). In process: ours is
# bench/pcx_bench (the same sizes, its own picture of the same kind), Pillow 9's
# Image.open().load() and save(format="PCX") into memory, best of 7.
#
#   bench/pcx_compare.sh [BUILD_DIR [RUNS]]
#
# BUILD_DIR needs the benchmarks and the tests (-DQP_BENCH=ON, the default QP_TESTS=ON),
# built with `ninja pcx_bench iffread pcxconv`; use a Release or RelWithDebInfo build
# without sanitizers.
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-20}
pcxconv="$build/interop/pcxconv"
iffread="$build/bench/iffread"
bench="$build/bench/pcx_bench"
for tool in "$pcxconv" "$iffread" "$bench"; do
  [[ -x $tool ]] || { echo "missing $tool (ninja -C $build pcx_bench iffread pcxconv)" >&2; exit 1; }
done
for tool in hyperfine pcxtoppm ppmtopcx convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
PYTHON=/usr/bin/python3
[ -x "$PYTHON" ] || PYTHON=python3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A grey-level PGM (maxval 255) using levels 0 .. COLOURS - 1: colour bands on the left
# half, noise on the next quarter and one flat colour on the rest, so runs and literals
# both occur.
picture() {
  "$PYTHON" - "$@" <<'EOF'
import random, sys
w, h, colours, out = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
rng = random.Random(12345)
half, three = w // 2, w * 3 // 4
with open(out, "wb") as f:
    f.write(b"P5\n%d %d\n255\n" % (w, h))
    for y in range(h):
        bands = bytes(((x // 32) + (y // 48)) % colours for x in range(half))
        noise = bytes(b % colours for b in rng.randbytes(three - half))
        f.write(bands + noise + bytes([7]) * (w - three))
EOF
}

picture 640 480 16 p16.pgm
picture 1024 768 256 p256.pgm
picture 4000 4000 256 large.pgm
"$pcxconv" fromppm p16.pgm p16.pcx --layout 1 4
"$pcxconv" fromppm p256.pgm p256.pcx --layout 8 1
ppmtopcx -8bit large.pgm >large.pcx 2>/dev/null

# table TITLE COMMAND...: hyperfine's markdown table of the commands (output to /dev/null).
table() {
  local title=$1
  shift
  echo
  echo "## $title"
  echo
  hyperfine -N --style none --warmup 3 --runs "$runs" --export-markdown table.md "$@" >/dev/null
  sed -e "s|$pcxconv|pcxconv|g" -e "s|$iffread|iffread|g" table.md
}

echo "# PCX: the program beside pcxtoppm, ppmtopcx, convert and Pillow"
for f in p16 p256; do
  table "read $f.pcx ($(stat -c %s $f.pcx) bytes)" \
    "$pcxconv toppm $f.pcx out.ppm" "pcxtoppm $f.pcx" "convert $f.pcx ppm:-"
  table "write $f.pcx from $f.pgm" \
    "$pcxconv fromppm $f.pgm out.pcx --layout $([ $f = p16 ] && echo '1 4' || echo '8 1')" \
    "ppmtopcx $f.pgm" "convert $f.pgm pcx:-"
done
table "read large.pcx ($(stat -c %s large.pcx) bytes)" \
  "$iffread large.pcx" "pcxtoppm large.pcx" "convert large.pcx ppm:-"
table "write large.pcx from large.pgm" "ppmtopcx -8bit large.pgm" "convert large.pgm pcx:-"

echo
echo "## In process (ms per picture)"
echo
echo "Quol-Paint (bench/pcx_bench, median of 5):"
"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
  awk '/_median/ {printf "  %-32s %8.3f\n", $1, $2}'
echo "Pillow $("$PYTHON" -c 'import PIL; print(PIL.__version__)') (best of 7):"
"$PYTHON" - p16.pcx p256.pcx large.pcx <<'PY'
import io, sys, timeit
from PIL import Image

for name in sys.argv[1:]:
    data = open(name, "rb").read()
    im = Image.open(io.BytesIO(data))
    im.load()
    def read():
        Image.open(io.BytesIO(data)).load()
    def write():
        im.save(io.BytesIO(), format="PCX")
    for label, call in (("read", read), ("write", write)):
        n = 3 if im.width > 2000 else 30
        best = min(timeit.repeat(call, number=n, repeat=7)) / n
        print(f"  {label} {name:22} {im.mode} {best * 1000:8.3f}")
PY
