#!/bin/bash
# A program that polls the keyboard in a tight loop, never waiting, still gets the keys
# typed in the window. The probe (programs/fill_probe.cpp) spins on "p" until a key comes
# and takes it as a command: "f" fills the screen.
# Exits 77 (skipped) only when Xvfb is not installed.
source "$(dirname "$0")/../scenario/common.sh"
set -e
source "$(dirname "$0")/xvfb.sh"

start_window "$QP_BUILD/scenario/fill_probe" --scale 1 --shot-at-exit "$WORK/exit.png"
xdotool key p
sleep 0.5
xdotool key f
sleep 0.5
xdotool key Escape
wait_for '! kill -0 "$program" 2>/dev/null' "the program to end while it spins"
program_ends
"$PYTHON" - "$WORK/exit.png" <<'PY' || fail "the screen is not filled"
import sys
from PIL import Image
colours = Image.open(sys.argv[1]).convert("RGB").getcolors(64000)
assert colours == [(64000, (0xFF, 0xFF, 0x55))], colours
PY
echo "1 passed, 0 failed"
