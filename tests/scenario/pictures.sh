# Shared by the scenario tests that start the program on a picture: pictures made with
# Pillow and netpbm's ppmtoilbm. Needs common.sh first; without ppmtoilbm the test is
# skipped.
command -v ppmtoilbm >/dev/null || { echo "ppmtoilbm is not installed: skipped"; exit 77; }

# make_picture DIR WIDTH HEIGHT COLOURS [FIRST LAST]: DIR/pic.ppm, DIR/map.ppm (the colours
# in index order, for ppmtoilbm -map) and DIR/pic.lbm. Colour 0 is FIRST (hex RRGGBB; by
# default 020103, components below 4, shown as black), the last is LAST (white by default),
# the others are distinct random colours; in 256 colours colour 15 is near white, the last
# of the first 16 for a 16-colour screen. Every colour is used.
make_picture() {
  mkdir -p "$1"
  "$PYTHON" - "$QP_SOURCE/tests/scenario" "$@" <<'PY'
import random, sys
sys.path.insert(0, sys.argv.pop(1))
from adapter_pictures import save
directory, width, height, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
first, last = (tuple(bytes.fromhex(v)) for v in (sys.argv[5:7] or ["020103", "ffffff"]))
rng = random.Random(count * 7919 + width)
colours = [first]
seen = {first, last}
while len(colours) < count - 1:
    c = tuple(rng.randrange(256) for _ in range(3))
    if c not in seen:
        seen.add(c)
        colours.append(c)
colours.append(last)
if count == 256:
    colours[15] = (250, 251, 252)
save(directory, width, height, colours)
PY
  ppmtoilbm -maxplanes 8 -map "$1/map.ppm" "$1/pic.ppm" >"$1/pic.lbm" 2>"$WORK/ppmtoilbm" ||
    fail "ppmtoilbm: $(cat "$WORK/ppmtoilbm")"
}
