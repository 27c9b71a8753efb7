#!/bin/bash
# Gradients through the real program in a 256-colour format (w): the fill-type requester
# opened with key F chooses rIDGEz, then a filled rectangle and a filled circle are drawn.
# gradient_plan.py checks that the colours run in one order along every row; a second run
# must give the same shot.
source "$(dirname "$0")/common.sh"
set -e
HERE="$QP_SOURCE/tests/scenario"
passed=0
for run in a b; do
  session "$run" "$("$PYTHON" "$HERE/gradient_plan.py" script w)" w
  printed_nothing
  message=$(cd "$HERE" && "$PYTHON" gradient_plan.py check w "$WORK/$run" 2>&1) || fail "$run: $message"
  passed=$((passed + 1))
done
cmp -s "$WORK/a/gradient.png" "$WORK/b/gradient.png" || fail "the two runs' shots differ"
echo "$passed passed, 0 failed"
