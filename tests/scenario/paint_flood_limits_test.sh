#!/bin/bash
# The flood fill's limits through the real program, on pictures of open colour 0 and walls
# of colour 2 loaded with -f. A serpentine maze of one-pixel corridors fills end to end in
# the planar k (through the page mask) and the 256-colour w (on the page itself). In w a
# lattice whose every row splits into hundreds of runs, open in both directions from one
# open row, overflows the fill's queue: the alert "Area is too complex to fill." shows, and
# after it the rows near the seed are painted and the page's far rows are not.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/requesters.sh"
set -e

# picture DIR KIND WIDTH HEIGHT VIEW_W VIEW_H: DIR/pic.lbm, a maze or the lattice over the page
# view's part of the page (page rows start at the view's top).
picture() {
  mkdir -p "$1"
  "$PYTHON" - "$@" <<'PY'
import sys
from PIL import Image
directory, kind, width, height, vw, vh = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:7])
colours = [(0, 0, 0), (255, 0, 0), (255, 255, 255), (0, 0, 255)]
strip = Image.new("RGB", (len(colours), 1))
strip.putdata(colours)
strip.save(f"{directory}/map.ppm")
tile = ["#..#.", "#.#.#", ".....", "#.#.#"]
def wall(x, y):
    if x >= vw or y >= vh:
        return True
    if kind == "maze":
        return y % 2 == 1 and x != (vw - 1 if y // 2 % 2 == 0 else 0)
    return y != 300 and tile[y % 4][x % 5] == "#"
im = Image.new("RGB", (width, height))
im.putdata([colours[2] if wall(x, y) else colours[0] for y in range(height) for x in range(width)])
im.save(f"{directory}/pic.ppm")
PY
  ppmtoilbm -maxplanes 8 -map "$1/map.ppm" "$1/pic.ppm" >"$1/pic.lbm" 2>"$WORK/ppmtoilbm" ||
    fail "ppmtoilbm: $(cat "$WORK/ppmtoilbm")"
}

# open_pixels SHOT TOP VIEW_W VIEW_H ROWS: how many pixels of the view rows ROWS ("all", or
# "first-last") are still open (black).
open_pixels() {
  "$PYTHON" - "$@" <<'PY'
import sys
from PIL import Image
shot, top, vw, vh, rows = sys.argv[1], *map(int, sys.argv[2:5]), sys.argv[5]
px = Image.open(shot).convert("RGB").load()
first, last = (0, vh - 1) if rows == "all" else map(int, rows.split("-"))
print(sum(px[x, y + top] == (0, 0, 0) for y in range(first, last + 1) for x in range(vw)))
PY
}

passed=0
# The maze, filled whole from its top-left corner.
while read -r letter width height vw vh; do
  picture "$WORK/maze_$letter" maze "$width" "$height" "$vw" "$vh"
  session "maze_$letter" "key f\nmove 0 16\nwait 1\ndown\nup\nmove $((width - 1)) $((height - 1))\nwait 1\nshot maze.png\nkey Q\n" \
    "$letter" -f pic.lbm
  printed_nothing
  left=$(open_pixels maze.png 16 "$vw" "$vh" all)
  [ "$left" = 0 ] || fail "$letter: the maze fill left $left corridor pixels open"
  passed=$((passed + 1))
done <<'CASES'
k 640 480 592 464
w 1024 768 976 752
CASES

picture "$WORK/lattice" lattice 1024 768 976 752
script="key f\nmove 500 316\nwait 1\ndown\nup\n${ALERT_SCRIPT/move 639 479/move 1023 767}"
session lattice "$script" w -f pic.lbm
printed_nothing
check_alert lattice "$WORK/lattice" "Area is too complex to fill.\n"
[ "$(open_pixels after.png 16 976 752 300-300)" = 0 ] || fail "lattice: the seed's row is not painted"
[ "$(open_pixels after.png 16 976 752 0-3)" -gt 1000 ] || fail "lattice: the fill reached the page's top rows"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
