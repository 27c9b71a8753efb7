#!/bin/bash
# The program draws the pointer itself: in planar (k), packed (f) and banked (w, t) formats
# the arrow is in the shot where the script moved it, in black (colour 0) and white (the
# last colour) over the screen, which shows through around it: the picture in the page
# view, and elsewhere (menu bar, toolbox) what a shot with the pointer in the middle of the
# page view shows; after every move the screen under the old place is back, pixel for
# pixel. The last place is the bottom-right corner, where the arrow is clipped at both
# edges. In t the first place covers row 81, which straddles two video banks.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/pictures.sh"
PROGRAM="$QP_BUILD/quolpaint"

# check SHOT SOURCE X Y LETTER REFERENCE: the shot is the source in the page view, and the
# reference shot elsewhere, with the arrow's hot spot at (X, Y), the large arrow on screens
# of more than 347 lines.
check() {
  "$PYTHON" - "$@" "$QP_SOURCE/tests/scenario" <<'PY'
import sys
from PIL import Image
shot, source, px, py = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
sys.path.insert(0, sys.argv[7])
from main_screen import Layout, under_brush
directory = source.rsplit("/", 1)[0]
colours = list(Image.open(f"{directory}/map.ppm").convert("RGB").getdata())
picture = Image.open(source).convert("RGB")
shown = Image.open(shot).convert("RGB")
reference = Image.open(sys.argv[6]).convert("RGB").load()
w, h = shown.size
assert picture.size == (w, h), (picture.size, shown.size)
layout = Layout(sys.argv[5], w, h, len(colours))
vx, vy = layout.view[:2]
normal = ["#........", "##.......", "#o#......", "#oo#.....", "#ooo#....", "#oooo#...",
          "#ooooo#..", "#oooooo#.", "#oooo####", "#oo#.....", "###......"]
large = ["#...........", "##..........", "#o#.........", "#oo#........", "#ooo#.......",
         "#oooo#......", "#ooooo#.....", "#oooooo#....", "#ooooooo#...", "#oooooooo#..",
         "#ooooooooo#.", "#oooooo#####", "#ooo#oo#....", "#oo#.#oo#...", "#o#..#oo#...",
         "##....##...."]
arrow = large if h > 347 else normal
ink = {"#": colours[0], "o": colours[-1]}

def on_dac(c):
    return tuple((v >> 2) * 255 / 63 for v in c)

src, got = picture.load(), shown.load()
wrong = []
drawn = 0
for y in range(h):
    for x in range(w):
        row, col = y - py, x - px
        mark = arrow[row][col] if 0 <= row < len(arrow) and 0 <= col < len(arrow[0]) else "."
        drawn += mark != "."
        if mark in ink:
            want = on_dac(ink[mark])
        elif layout.in_view(x, y) and under_brush(x, y, px, py):
            continue  # the freehand tool's brush under the pointer
        elif layout.in_view(x, y):
            want = on_dac(src[x - vx, y - vy])
        else:
            want = reference[x, y]
        if any(abs(a - b) > 1 for a, b in zip(got[x, y], want)):
            wrong.append((x, y, mark))
if wrong:
    sys.exit(f"{len(wrong)} pixels differ, first {wrong[:4]} (mark '.' is the picture)")
if drawn == 0:
    sys.exit("the arrow is off the screen")
PY
}

passed=0
while read -r letter width height colours x1 y1 x2 y2; do
  dir="$WORK/$letter"
  make_picture "$dir" "$width" "$height" "$colours"
  cx=$((width - 4))
  cy=$((height - 5))
  # F8: the pointer stays over the page while the freehand tool shows its brush there.
  printf 'key F8\nmove %d %d\nshot r.png\nmove %d %d\nshot a.png\nmove %d %d\nshot b.png\nmove %d %d\nshot c.png\nkey Q\n' \
    $((width / 2)) $((height / 2)) "$x1" "$y1" "$x2" "$y2" "$cx" "$cy" >"$WORK/script.txt"
  cd "$dir"
  run "$PROGRAM" --headless --script "$WORK/script.txt" "$letter" -f pic.lbm >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$letter: status $status: $(cat "$WORK/stderr")"
  printed_nothing
  for shot in "a $x1 $y1" "b $x2 $y2" "c $cx $cy"; do
    set -- $shot
    message=$(check "$dir/$1.png" "$dir/pic.ppm" "$2" "$3" "$letter" "$dir/r.png" 2>&1) ||
      fail "$letter, shot $1 with the pointer at ($2, $3): $message"
  done
  passed=$((passed + 1))
done <<'CASES'
k 640 480 16 101 77 106 82
f 320 200 256 7 3 12 9
w 1024 768 256 500 120 509 127
t 800 600 256 300 75 290 70
CASES
echo "$passed passed, 0 failed"
