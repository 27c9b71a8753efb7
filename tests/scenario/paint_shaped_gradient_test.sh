#!/bin/bash
# The shaped and radial gradients through the real program in a 256-colour format (w):
# each kind chosen in the fill-type requester, a filled rectangle or circle drawn and the
# direction dragged, drags ended by Space; and in a 16-colour format (k) a flood fill with
# a shaped kind.
# shaped_gradient_plan.py checks the colour order along every figure's direction; a second
# run must give the same shot.
source "$(dirname "$0")/common.sh"
set -e
HERE="$QP_SOURCE/tests/scenario"
passed=0
for letter in w k; do
  for run in a b; do
    session "$letter$run" "$("$PYTHON" "$HERE/shaped_gradient_plan.py" script $letter)" $letter
    printed_nothing
    message=$(cd "$HERE" && "$PYTHON" shaped_gradient_plan.py check $letter "$WORK/$letter$run" 2>&1) ||
      fail "$letter$run: $message"
    passed=$((passed + 1))
  done
  cmp -s "$WORK/${letter}a/shaped.png" "$WORK/${letter}b/shaped.png" || fail "$letter: the two runs' shots differ"
done
echo "$passed passed, 0 failed"
