#!/bin/bash
# A PCX picture named with -f is on the screen at start-up in its own colours, whatever
# the file is called: files written by netpbm's ppmtopcx (4 planes of 1 bit, 8 bits),
# ImageMagick and Pillow (8 bits) are loaded headless in formats k (16 colours, planar)
# and f (256 colours), and the shot shows the source as the 6-bit DAC shows its colours.
# A smaller picture makes the page its size (the view shows the checkerboard past it); a 16-colour file in 256 colours
# leaves colours 16-255 black, an 8-bit file in 16 colours keeps the low 4 bits of each
# index. Only the page view is compared (the picture at its top left), and the pointer's
# 16 x 16 pixels at the centre and the brush under it are not. An old 8-bit file shows the
# old-format alert before the load alert; a refused header the load alert alone; both are
# read back from their shots. An 8-bit file in 16 colours asks the colour question first,
# answered with Enter (lOAd).
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/requesters.sh"
command -v ppmtopcx >/dev/null || { echo "ppmtopcx is not installed: skipped"; exit 77; }
command -v convert >/dev/null || { echo "ImageMagick is not installed: skipped"; exit 77; }
set -e
PROGRAM="$QP_BUILD/quolpaint"
printf 'shot shot.png\nkey Q\n' >"$WORK/script.txt"
printf "$COLOUR_QUESTION_SCRIPT" >"$WORK/question.txt"

# write_pcx DIR WRITER: DIR/pic.pcx from DIR/pic.ppm with the colours of DIR/map.ppm in
# their order (ImageMagick chooses its own order).
write_pcx() {
  case $2 in
  ppmtopcx) ppmtopcx -palette="$1/map.ppm" "$1/pic.ppm" >"$1/pic.pcx" 2>"$WORK/tool" ;;
  imagemagick) convert "$1/pic.ppm" -type Palette "pcx:$1/pic.pcx" 2>"$WORK/tool" ;;
  pillow)
    "$PYTHON" - "$1" <<'PY' 2>"$WORK/tool"
import sys
from PIL import Image
d = sys.argv[1]
colours = list(Image.open(f"{d}/map.ppm").convert("RGB").getdata())
index = {c: i for i, c in enumerate(colours)}
picture = Image.open(f"{d}/pic.ppm").convert("RGB")
out = Image.new("P", picture.size)
out.putdata([index[c] for c in picture.getdata()])
out.putpalette([v for c in colours for v in c] + [0] * (768 - 3 * len(colours)))
out.save(f"{d}/pic.pcx", format="PCX")
PY
    ;;
  esac || fail "$2: $(cat "$WORK/tool")"
}

# check_shot SHOT DIR SCREEN-W SCREEN-H SCREEN-COLOURS LETTER: the picture area shows the file's
# pixels in its palette (read from the file, as the program reads it), indexes reduced to
# the screen's colour count, the rest of the page the last colour; the hardware keeps the
# first and last colours apart as the program does.
check_shot() {
  "$PYTHON" - "$@" "$QP_SOURCE/tests/scenario" <<'PY'
import sys
from PIL import Image
shot, d, sw, sh, count = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
sys.path.insert(0, sys.argv[7])
from main_screen import Layout, beyond_page, under_brush
view = Layout(sys.argv[6], sw, sh, count)
data = open(f"{d}/pic.pcx", "rb").read()
depth = data[3] * data[65]
if depth == 8:
    end = data[-768:]
    palette = [tuple(end[3 * i:3 * i + 3]) for i in range(256)]
else:
    palette = [tuple(data[16 + 3 * i:19 + 3 * i]) for i in range(16)] + [(0, 0, 0)] * 240
shown_palette = palette[:count]
def apart(a, b):
    return sum(abs(x - y) for x, y in zip(a, b)) >= 255
if not apart(shown_palette[0], shown_palette[-1]):
    shown_palette[-1] = (255, 255, 255)
if not apart(shown_palette[0], shown_palette[-1]):
    shown_palette[0] = (0, 0, 0)
index = {c: i for i, c in enumerate(palette)}
picture = Image.open(f"{d}/pic.ppm").convert("RGB")
pw, ph = picture.size
src = picture.load()
got = Image.open(shot).convert("RGB")
if got.size != (sw, sh):
    sys.exit(f"shot size {got.size}, expected {(sw, sh)}")
got = got.load()
def on_dac(c):
    return tuple((v >> 2) * 255 / 63 for v in c)
wrong, first = 0, None
for y in range(sh):
    for x in range(sw):
        if not view.in_view(x, y) or under_brush(x, y, sw // 2, sh // 2):
            continue
        if sw // 2 <= x < sw // 2 + 16 and sh // 2 <= y < sh // 2 + 16:
            continue
        px, py = x - view.view[0], y - view.view[1]
        i = index[src[px, py]] % count if px < pw and py < ph else beyond_page(x, y, count)
        want = on_dac(shown_palette[i])
        if not all(abs(a - b) <= 1 for a, b in zip(got[x, y], want)):
            wrong += 1
            first = first or (x, y, got[x, y], want)
if wrong:
    sys.exit(f"{wrong} pixels differ; first at {first[:2]}: shown {first[2]}, expected {first[3]}")
PY
}

# start DIR LETTER FILE [SCRIPT]: runs the format with -f FILE in DIR; its output in
# $WORK/stdout.
start() {
  cd "$1"
  run "$PROGRAM" --headless --script "${4:-$WORK/script.txt}" "$2" -f "$3" >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$1: status $status: $(cat "$WORK/stderr")"
}

passed=0
while read -r name letter sw sh screen_colours pw ph colours writer; do
  dir="$WORK/$name"
  make_picture "$dir" "$pw" "$ph" "$colours"
  write_pcx "$dir" "$writer"
  # A PCX under an IFF name: the reader goes by the file's first byte.
  cp "$dir/pic.pcx" "$dir/pic.lbm"
  for file in pic.pcx pic.lbm; do
    depth=$("$PYTHON" -c 'import sys; d = open(sys.argv[1], "rb").read(66); print(d[3] * d[65])' "$dir/pic.pcx")
    if [ "$screen_colours" -eq 16 ] && [ "$depth" -eq 8 ]; then
      start "$dir" "$letter" "$file" "$WORK/question.txt"
      check_colour_question "$name, $file" "$dir/question.png"
    else
      start "$dir" "$letter" "$file"
    fi
    [ ! -s "$WORK/stdout" ] || fail "$name, $file: printed '$(cat "$WORK/stdout")'"
    message=$(check_shot "$dir/shot.png" "$dir" "$sw" "$sh" "$screen_colours" "$letter" 2>&1) ||
      fail "$name ($writer), $file: $message"
    passed=$((passed + 1))
  done
done <<'CASES'
vga16_planes k 640 480 16 640 480 16 ppmtopcx
vga16_smaller k 640 480 16 203 121 16 pillow
vga_256_in_16 k 640 480 16 160 100 256 ppmtopcx
mcga256_full f 320 200 256 320 200 256 imagemagick
mcga256_smaller f 320 200 256 301 180 256 pillow
mcga_16_in_256 f 320 200 256 200 100 16 ppmtopcx
CASES

# Broken files: the alerts, read back from their shots (Enter takes each away), and then
# an empty page view (black).
printf 'move 639 479\nwait 1\nshot alert1.png\nkey Enter\nwait 1\nshot alert2.png\nkey Enter\nwait 1\nshot after.png\nkey Q\n' \
  >"$WORK/alerts.txt"
dir="$WORK/broken"
make_picture "$dir" 64 48 256
write_pcx "$dir" ppmtopcx
"$PYTHON" - "$dir" <<'PY'
import sys
d = sys.argv[1]
data = bytearray(open(f"{d}/pic.pcx", "rb").read())
old = bytearray(data[:-769])
old[1] = 3
open(f"{d}/old.pcx", "wb").write(old)
v4 = bytearray(data)
v4[1] = 4
open(f"{d}/v4.pcx", "wb").write(v4)
reversed_window = bytearray(data)
reversed_window[8:10] = (0, 0)
reversed_window[4:6] = (5, 0)
open(f"{d}/window.pcx", "wb").write(reversed_window)
PY
old_format='Old PCX format - see section in manual:\n"Converting old PCX format files."\n'
cant_load="cAN't lOAd fILe:\n"
# shows SHOT EXPECTED: the requester in SHOT shows EXPECTED (printf escapes) above [OK].
shows() {
  printf "${2}[OK]\n" >"$WORK/expected"
  shown_text "$1" >"$WORK/shown" 2>&1 || true
  cmp -s "$WORK/shown" "$WORK/expected" ||
    fail "$file: $1 shows '$(cat "$WORK/shown")', expected '$(cat "$WORK/expected")'"
}
while IFS='|' read -r file first second; do
  cd "$dir"
  run "$PROGRAM" --headless --script "$WORK/alerts.txt" k -f "$file" >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$file: status $status: $(cat "$WORK/stderr")"
  printed_nothing
  shows alert1.png "$first"
  [ -z "$second" ] || shows alert2.png "$second"
  "$PYTHON" -c '
import sys
from PIL import Image
sys.path.insert(0, sys.argv[2])
from main_screen import Layout
x, y, w, h = Layout("k", 640, 480, 16).view
im = Image.open(sys.argv[1]).convert("RGB").crop((x, y, x + w, y + h))
c = im.getcolors(maxcolors=4)
sys.exit(None if c == [(w * h, (0, 0, 0))] else f"colours {c}, expected only black")
' "$dir/after.png" "$QP_SOURCE/tests/scenario" || fail "$file: not an empty picture"
  passed=$((passed + 1))
done <<BROKEN
old.pcx|${old_format}|${cant_load}
v4.pcx|${cant_load}|
window.pcx|${cant_load}|
BROKEN
echo "$passed passed, 0 failed"
