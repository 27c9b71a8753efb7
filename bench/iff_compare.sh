#!/usr/bin/env bash
# Times the program's IFF reader beside netpbm's ilbmtoppm and ffmpeg on the same files,
# in one run: a 1024 x 768 picture in 256 colours as PBM and as ILBM (both written by the
# program's writer, through iffconv) and a 4000 x 4000 ILBM in 256 colours (written by
# ppmtoilbm), which iffread loads whole, into the page file behind a window, as the program
# does. Prints one table per file.
#
#   bench/iff_compare.sh [BUILD_DIR [RUNS]]
#
# BUILD_DIR needs the benchmarks and the tests (-DQP_BENCH=ON, the default QP_TESTS=ON),
# built with `ninja iffread iffconv`; use a RelWithDebInfo build.
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-20}
iffread="$build/bench/iffread"
iffconv="$build/interop/iffconv"
for tool in "$iffread" "$iffconv"; do
  [[ -x $tool ]] || { echo "missing $tool (ninja -C $build iffread iffconv)" >&2; exit 1; }
done
for tool in hyperfine ilbmtoppm ppmtoilbm ffmpeg python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A grey-level PGM is a 256-colour picture to both writers: colour bands on the left half,
# noise on the next quarter and one flat colour on the rest, so runs and literals both occur.
picture() {
  python3 - "$@" <<'EOF'
import random, sys
w, h, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rng = random.Random(12345)
half, three = w // 2, w * 3 // 4
base = bytes((x // 32) & 255 for x in range(half))
shift = [bytes((i + k) & 255 for i in range(256)) for k in range(256)]
with open(out, "wb") as f:
    f.write(b"P5\n%d %d\n255\n" % (w, h))
    for y in range(h):
        row = base.translate(shift[(y // 48) & 255])
        f.write(row + rng.randbytes(three - half) + bytes([7]) * (w - three))
EOF
}

picture 1024 768 small.pgm
picture 4000 4000 large.pgm
"$iffconv" fromppm small.pgm pbm1024.lbm --layout 8 1
"$iffconv" fromppm small.pgm ilbm1024.lbm --layout 8 1 --ilbm
ppmtoilbm -maxplanes 8 large.pgm > ilbm4000.lbm 2>/dev/null

# hyperfine sends every command's output to /dev/null.
compare() {
  local file=$1
  echo
  echo "## $file ($(stat -c %s "$file") bytes)"
  echo "iffread $file: $("$iffread" -v "$file" 2>&1)"
  echo
  hyperfine -N --style none --warmup 3 --runs "$runs" --export-markdown "$file.md" \
    "$iffread $file" "ilbmtoppm $file" "ffmpeg -v error -i $file -f rawvideo -y /dev/null" >/dev/null
  sed "s|$iffread|iffread|g" "$file.md"
}

echo "# IFF reading: the program (iffread) beside ilbmtoppm and ffmpeg"
compare pbm1024.lbm
compare ilbm1024.lbm
compare ilbm4000.lbm
