#!/bin/bash
# The custom brush in the fills through the real program, in the planar format k and the
# 256-colour q, on a picture of its own colours: pattern 6 and 14 from the toolbox and brush wrap
# from the fill-type requester, each in a filled rectangle and in a flood fill.
# brush_fill_plan.py writes the script and checks the shots.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
set -e
HERE="$QP_SOURCE/tests/scenario"
passed=0
while read -r letter width height colours; do
  make_picture "$WORK/$letter" "$width" "$height" "$colours"
  session "$letter" "$("$PYTHON" "$HERE/brush_fill_plan.py" script "$letter")" "$letter" -f pic.lbm
  printed_nothing
  message=$(cd "$HERE" && "$PYTHON" brush_fill_plan.py check "$letter" "$WORK/$letter" 2>&1) || fail "$letter: $message"
  passed=$((passed + 1))
done <<'CASES'
k 640 480 16
q 640 480 256
CASES
echo "$passed passed, 0 failed"
