#!/bin/bash
# The shape, line and curve tools drawn by the real program in a 16-colour (k) and a
# 256-colour (w) format with the one-pixel brush: rectangles and squares, filled or not,
# circles, ellipses in a box and turned, polygons closed by a click or by Space, connected
# lines left open, the filled freehand shape, a line, a line with Shift held, a curve, a
# filled rectangle of the right button in the background colour, a rectangle on the grid
# and a press of the airbrush. shapes_plan.py writes the script and checks each figure of the shot against a
# reference it works out from the figure's geometry. Then a filled ellipse as large as the
# view stops when Space arrives at a poll while it is filled.
source "$(dirname "$0")/common.sh"
set -e
HERE="$QP_SOURCE/tests/scenario"
passed=0
for letter in k w; do
  session "$letter" "$("$PYTHON" "$HERE/shapes_plan.py" script "$letter")" "$letter"
  printed_nothing
  message=$(cd "$HERE" && "$PYTHON" shapes_plan.py check "$letter" "$WORK/$letter" 2>&1) || fail "$letter: $message"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
