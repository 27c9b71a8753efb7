#!/bin/bash
# Paint, save, quit, start again and load the picture back: a picture of odd size opened
# with -f (16 colours in k, 256 in f, 2 in g) gets two strokes of the freehand tool, is
# saved as IFF and as PCX through the save requester (Save As of the picture menu, the
# PCX button clicked where the requester shows it), and the program quits. New runs load
# each file through the open requester (a letter and Enter; the PCX button for the PCX
# file) and with -f: every page view is the one painted. The open requester's line reads
# the file's size and colours (the highlighted cat.* is inverted, which the text reader
# does not read, and makes pic.lbm below it look like a button); in 256 colours it shows
# the thumbnail of every 4th pixel. netpbm, ffmpeg, ImageMagick and Pillow decode the
# files to exactly what the screen showed.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/requesters.sh"
source "$(dirname "$0")/files.sh"
command -v ilbmtoppm >/dev/null && command -v pcxtoppm >/dev/null || { echo "netpbm missing: skipped"; exit 77; }
command -v ffmpeg >/dev/null || { echo "ffmpeg is not installed: skipped"; exit 77; }
command -v convert >/dev/null || { echo "ImageMagick is not installed: skipped"; exit 77; }
set -e

# info NUMBER WIDTH: a number as the info line writes it, right-aligned in WIDTH.
info_line() {
  printf '%4d x %4d, %3d cOLORz' "$1" "$2" "$3" | sed 's/^ *//'
}

passed=0
while read -r name letter sw sh colours pw ph; do
  make_picture "$WORK/$name" "$pw" "$ph" "$colours"
  cd "$WORK/$name"
  corner="move $((sw - 1)) $((sh - 1))\nwait 1\n"
  save_as=$(menu "$letter" "$sw" 2 5)
  # Where the requesters show their PCX buttons.
  session "$name" "${corner}${save_as}wait 1\nshot probe_save.png\nkey Esc\nkey L\nwait 1\nshot probe_open.png\nkey Esc\nkey Q\n" "$letter" -f pic.lbm
  save_pcx=$(where probe_save.png PCX)
  open_pcx=$(where probe_open.png PCX)
  # Two strokes, the second with the right button; then saved twice.
  top=$(( sh < 348 ? 12 : 16 ))
  strokes="drag 3 $((top + 4)) $((pw - 10)) $((top + ph - 6))\ndrag $((pw / 2)) $((top + 2)) 7 $((top + ph - 3)) right\n"
  session "$name" "${strokes}${corner}shot painted.png\n${save_as}wait 1\ntype cat\nkey Enter\nwait 1\n${save_as}wait 1\nclick ${save_pcx}\ntype cat\nkey Enter\nwait 1\n${corner}shot saved.png\nkey Q\n" "$letter" -f pic.lbm
  printed_nothing
  [ -f cat.lbm ] && [ -f cat.pcx ] || fail "$name: not saved: $(ls)"
  [ ! -e zu_save.\$\$\$ ] || fail "$name: the scratch file stayed"
  same_view "$name saved" "$letter" "$sw" "$sh" painted.png saved.png
  # Through the open requester: c jumps to cat.*, Enter opens it.
  session "$name" "key L\nwait 1\ntype c\nwait 1\n${corner}shot open_iff.png\nkey Enter\nwait 1\n${corner}shot iff.png\nkey Q\n" "$letter"
  shows "$name open" open_iff.png "$(cat <<TEXT
A:
B:
C:
D:
E:
F:
Mavrin(.LBM)
PCX
bRUSh
$(info_line "$pw" "$ph" "$colours")
c:\\\\
[pic.lbm]
[cANCEl]
[oPEn]
TEXT
)\n"
  same_view "$name, IFF through the requester" "$letter" "$sw" "$sh" painted.png iff.png
  if [ "$colours" -eq 256 ]; then
    message=$("$PYTHON" "$FILES_CHECK" thumbnail "$letter" "$sw" "$sh" open_iff.png painted.png "$pw" "$ph" 2>&1) ||
      fail "$name: $message"
  fi
  session "$name" "key L\nwait 1\nclick ${open_pcx}\nwait 1\ntype c\nkey Enter\nwait 1\n${corner}shot pcx.png\nkey Q\n" "$letter"
  same_view "$name, PCX through the requester" "$letter" "$sw" "$sh" painted.png pcx.png
  for file in cat.lbm cat.pcx; do
    session "$name" "${corner}shot start.png\nkey Q\n" "$letter" -f "$file"
    same_view "$name, -f $file" "$letter" "$sw" "$sh" painted.png start.png
  done
  ilbmtoppm cat.lbm >ilbm.ppm 2>/dev/null || fail "$name: ilbmtoppm refused cat.lbm"
  ffmpeg -v error -y -i cat.lbm -frames:v 1 -pix_fmt rgb24 ffmpeg_lbm.png || fail "$name: ffmpeg refused cat.lbm"
  pcxtoppm cat.pcx >pcx.ppm 2>/dev/null || fail "$name: pcxtoppm refused cat.pcx"
  ffmpeg -v error -y -i cat.pcx -frames:v 1 -pix_fmt rgb24 ffmpeg_pcx.png || fail "$name: ffmpeg refused cat.pcx"
  # ImageMagick shows one-bit files inverted (bit 0 white), whoever wrote them.
  negate=$([ "$colours" -eq 2 ] && echo -negate || true)
  convert cat.pcx $negate -type TrueColor magick_pcx.png || fail "$name: ImageMagick refused cat.pcx"
  for image in ilbm.ppm ffmpeg_lbm.png pcx.ppm ffmpeg_pcx.png magick_pcx.png pillow:cat.pcx; do
    decoded "$name, $image" "$letter" "$sw" "$sh" painted.png "$image" "$pw" "$ph"
  done
  passed=$((passed + 1))
done <<'CASES'
vga16 k 640 480 16 203 121
mcga256 f 320 200 256 301 180
mono g 640 480 2 317 233
CASES
echo "$passed passed, 0 failed"
