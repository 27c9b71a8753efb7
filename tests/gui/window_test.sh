#!/bin/bash
# The window front end under Xvfb, driven by xdotool: keys and the mouse reach the
# program, the window has the display's aspect, and it shows what a shot shows.
# Exits 77 (skipped) only when Xvfb is not installed.
source "$(dirname "$0")/../scenario/common.sh"
set -e
source "$(dirname "$0")/xvfb.sh"

start_window "$TINY" --scale 2 --shot-at-exit "$WORK/exit.png"

# Text mode first (720 x 400 on a 4:3 tube, scale 2). A key, then Space for mode 13h.
wait_for '[ "$(window_size)" = 1440x1080 ]' "the text-mode window size (now $(window_size))"
xdotool key --delay 100 a space
# 320 x 200 shows as 4:3: 640 x 480 at scale 2.
wait_for '[ "$(window_size)" = 640x480 ]' "the mode 13h window size"

# The pointer draws yellow marks; a press draws red.
xdotool mousemove --window "$wid" 100 100 sleep 0.2 mousemove --window "$wid" 400 300 \
  sleep 0.2 mousedown 1 sleep 0.2 mousemove --window "$wid" 500 350 sleep 0.2 mouseup 1 \
  sleep 0.2 mousemove --window "$wid" 200 400 sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$wid")"
import -window root "$WORK/screen.png"

xdotool key Return
program_ends

# The window's picture, sampled at the centre of every display pixel, is the shot.
"$PYTHON" - "$WORK/screen.png" "$WORK/exit.png" "$X" "$Y" <<'PY' || fail "the window does not show the display"
import sys
from PIL import Image
screen = Image.open(sys.argv[1]).convert("RGB")
shot = Image.open(sys.argv[2]).convert("RGB")
left, top = int(sys.argv[3]), int(sys.argv[4])
w, h = shot.size
assert (w, h) == (320, 200), shot.size
colours = {c for _, c in shot.getcolors(64000)}
for name, rgb in (("blue", (0, 0, 0xAA)), ("yellow", (0xFF, 0xFF, 0x55)), ("red", (0xAA, 0, 0))):
    assert rgb in colours, f"no {name} in the shot: {sorted(colours)}"
wrong = 0
for y in range(h):
    for x in range(w):
        at = (left + x * 640 // w + 1, top + (2 * y + 1) * 480 // (2 * h))
        wrong += screen.getpixel(at) != shot.getpixel((x, y))
assert wrong <= w * h // 100, f"{wrong} display pixels differ from the window"
PY
# A script drives the window as it drives the headless host: the same shot.
for mode in window headless; do
  mkdir "$WORK/$mode"
  cd "$WORK/$mode"
  flags=()
  [ $mode = headless ] && flags=(--headless)
  run "$TINY" "${flags[@]}" --script "$SCRIPTS/tiny.txt"
  [ $status -eq 0 ] || fail "scripted $mode run: status $status: $(cat "$WORK/stderr")"
done
cmp -s "$WORK/window/draw.png" "$WORK/headless/draw.png" ||
  fail "the script's shot in the window differs from the headless one"
echo "1 passed, 0 failed"
