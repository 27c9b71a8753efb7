#!/bin/bash
# Painting on a picture in k and w: a drag paints a stroke in colour 1 that the shot shows;
# "u" takes it back and "u" again restores it; K clears the picture to the background
# colour and "u" brings it back; Space, arriving at a poll while the button is held,
# takes the stroke of that press back (the picture is as before the press) and finishes the
# tool, and after the release the freehand tool paints again. The toolbox's undo and clear
# icons do what u and K do. Choosing a tool, by its key or its toolbox icon, puts what the
# screen shows into the picture: "u" after it takes nothing back, and after a line drawn
# with the chosen tool "u" takes back that line alone. A requester opened over a stroke and
# closed leaves the stroke in place. The pointer rests on the toolbox for every shot.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/pictures.sh"

# view SHOT LETTER OUT: the page view of the shot, as PNG.
view() {
  "$PYTHON" - "$@" "$QP_SOURCE/tests/scenario" <<'PY'
import sys
from PIL import Image
sys.path.insert(0, sys.argv[4])
from main_screen import Layout
im = Image.open(sys.argv[1]).convert("RGB")
x, y, w, h = Layout(sys.argv[2], *im.size, 16).view
im.crop((x, y, x + w, y + h)).save(sys.argv[3])
PY
}

# icon LETTER W H N: the centre of toolbox icon N.
icon() {
  "$PYTHON" -c 'import sys; sys.path.insert(0, sys.argv[5]); from main_screen import Layout; print(*Layout(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), 16).icon_centre(int(sys.argv[4])))' \
    "$@" "$QP_SOURCE/tests/scenario"
}

# same A B: the two page views are equal.
same() { cmp -s "$1" "$2"; }

# stroke_pixels VIEW PICTURE: how many pixels of the page view differ from the picture as
# the DAC shows it, and whether all of those are colour 1's.
stroke_pixels() {
  "$PYTHON" - "$@" <<'PY'
import sys
from PIL import Image
shown = Image.open(sys.argv[1]).convert("RGB")
directory = sys.argv[2].rsplit("/", 1)[0]
colours = list(Image.open(f"{directory}/map.ppm").convert("RGB").getdata())
dac = lambda c: tuple(round((v >> 2) * 255 / 63) for v in c)
src = Image.open(sys.argv[2]).convert("RGB").point(lambda v: round((v >> 2) * 255 / 63)).load()
got = shown.load()
w, h = shown.size
differ = [(x, y) for y in range(h) for x in range(w)
          if any(abs(a - b) > 1 for a, b in zip(got[x, y], src[x, y]))]
ink = all(all(abs(a - b) <= 1 for a, b in zip(got[p], dac(colours[1]))) for p in differ)
print(len(differ), "ink" if ink else "other")
PY
}

# one_colour VIEW: the only colour of the view.
one_colour() {
  "$PYTHON" -c 'import sys; from PIL import Image; c = Image.open(sys.argv[1]).getcolors(4); print(c[0][1] if c and len(c) == 1 else c)' "$1"
}

passed=0
while read -r letter width height colours; do
  dir="$WORK/$letter"
  make_picture "$dir" "$width" "$height" "$colours"
  rest="move $((width - 10)) $((height / 3))\nwait 1\n"
  script="move 100 100\nwait 1\ndrag 100 100 300 200\n${rest}shot a.png\n"
  script="${script}key u\n${rest}shot b.png\nkey u\n${rest}shot c.png\n"
  script="${script}key K\n${rest}shot d.png\nkey u\n${rest}shot e.png\n"
  # A press, a move whose segment polls for Space, more moves, the release.
  script="${script}move 120 300\nwait 1\ndown\nmove 320 330\npoll 10 key Space\nmove 360 340\nwait 1\nup\n${rest}shot f.png\n"
  script="${script}drag 400 100 450 150\n${rest}shot g.png\n"
  # The icons: undo, undo again, clear, undo.
  undo_icon=$(icon "$letter" "$width" "$height" 18)
  clear_icon=$(icon "$letter" "$width" "$height" 19)
  script="${script}click $undo_icon\n${rest}shot h.png\nclick $undo_icon\n${rest}shot i.png\n"
  script="${script}click $clear_icon\n${rest}shot j.png\nclick $undo_icon\n${rest}shot k.png\n"
  # A stroke, the line tool by its key, undo; a line, undo; the freehand icon, undo.
  freehand_icon=$(icon "$letter" "$width" "$height" 1)
  script="${script}drag 150 320 250 420\n${rest}shot l.png\nkey v\nkey u\n${rest}shot m.png\n"
  script="${script}drag 300 320 420 360\n${rest}shot n.png\nkey u\n${rest}shot o.png\n"
  script="${script}key u\nclick $freehand_icon\nkey u\n${rest}shot p.png\n"
  # A stroke, then a requester over it opened and closed: the stroke is still there.
  script="${script}drag 500 320 560 420\n${rest}shot q.png\nkey F\nkey Esc\n${rest}shot r.png\nkey Q\n"
  session "$letter" "$script" "$letter" -f pic.lbm
  for s in a b c d e f g h i j k l m n o p q r; do view "$dir/$s.png" "$letter" "$dir/v$s.png"; done
  read -r count kind <<<"$(stroke_pixels "$dir/va.png" "$dir/pic.ppm")"
  [ "$count" -gt 200 ] && [ "$kind" = ink ] || fail "$letter: the stroke shows $count pixels ($kind)"
  [ "$(stroke_pixels "$dir/vb.png" "$dir/pic.ppm")" = "0 ink" ] || fail "$letter: undo left the stroke"
  same "$dir/vc.png" "$dir/va.png" || fail "$letter: the second undo did not restore the stroke"
  [ "$(one_colour "$dir/vd.png")" = "(0, 0, 0)" ] || fail "$letter: the clear shows $(one_colour "$dir/vd.png")"
  same "$dir/ve.png" "$dir/va.png" || fail "$letter: undo after the clear did not bring the picture back"
  same "$dir/vf.png" "$dir/va.png" || fail "$letter: the stroke that Space stopped is still shown"
  read -r count kind <<<"$(stroke_pixels "$dir/vg.png" "$dir/pic.ppm")"
  [ "$count" -gt "$(stroke_pixels "$dir/va.png" "$dir/pic.ppm" | cut -d' ' -f1)" ] && [ "$kind" = ink ] ||
    fail "$letter: no stroke after the one Space stopped"
  same "$dir/vh.png" "$dir/va.png" || fail "$letter: the undo icon did not take the last stroke back"
  same "$dir/vi.png" "$dir/vg.png" || fail "$letter: the undo icon did not redo"
  [ "$(one_colour "$dir/vj.png")" = "(0, 0, 0)" ] || fail "$letter: the clear icon shows $(one_colour "$dir/vj.png")"
  same "$dir/vk.png" "$dir/vg.png" || fail "$letter: undo after the clear icon did not bring the picture back"
  ! same "$dir/vl.png" "$dir/vk.png" || fail "$letter: no stroke after the clear was undone"
  same "$dir/vm.png" "$dir/vl.png" || fail "$letter: undo after choosing the line tool took the stroke back"
  ! same "$dir/vn.png" "$dir/vm.png" || fail "$letter: the line tool drew nothing"
  same "$dir/vo.png" "$dir/vm.png" || fail "$letter: undo did not take back the line alone"
  same "$dir/vp.png" "$dir/vn.png" || fail "$letter: undo after choosing the freehand icon took the line back"
  ! same "$dir/vq.png" "$dir/vp.png" || fail "$letter: no stroke before the requester"
  same "$dir/vr.png" "$dir/vq.png" || fail "$letter: closing the fill-type requester lost the stroke under it"
  passed=$((passed + 1))
done <<'CASES'
k 640 480 16
w 1024 768 256
CASES
echo "$passed passed, 0 failed"
