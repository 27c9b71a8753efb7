# Shared by the scenario tests that show pictures (source after common.sh): test pictures
# made with Pillow and written as ILBM by netpbm's ppmtoilbm. Exits 77 (skipped) when
# ppmtoilbm is not installed.
command -v ppmtoilbm >/dev/null || { echo "ppmtoilbm is not installed: skipped"; exit 77; }

# make_picture DIR WIDTH HEIGHT COLOURS: DIR/pic.ppm, DIR/map.ppm (the colours in index
# order, for ppmtoilbm -map) and DIR/pic.lbm.
make_picture() {
  mkdir -p "$1"
  "$PYTHON" - "$@" <<'PY'
import random, sys
from PIL import Image
directory, width, height, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
rng = random.Random(count * 7919 + width)
# Colour 0 has components below 4 (shown as black), the last is white, so that the first
# and the last colour stay apart; the others are distinct random colours.
colours = [(2, 1, 3)]
seen = set(colours) | {(255, 255, 255)}
while len(colours) < count - 1:
    c = tuple(rng.randrange(256) for _ in range(3))
    if c not in seen:
        seen.add(c)
        colours.append(c)
colours.append((255, 255, 255))
if count == 256:
    colours[15] = (250, 251, 252)  # the last of the first 16, for the 16-colour screen
strip = Image.new("RGB", (count, 1))
strip.putdata(colours)
strip.save(f"{directory}/map.ppm")
picture = Image.new("RGB", (width, height))
picture.putdata([colours[(x * 7 + y * 3 + (x * y >> 6)) % count]
                 for y in range(height) for x in range(width)])
picture.save(f"{directory}/pic.ppm")
PY
  ppmtoilbm -maxplanes 8 -map "$1/map.ppm" "$1/pic.ppm" >"$1/pic.lbm" 2>"$WORK/ppmtoilbm" ||
    fail "ppmtoilbm: $(cat "$WORK/ppmtoilbm")"
}
