#!/bin/bash
# The flood fill drawn by the real program in a 16-colour planar format (k, filled through
# the page mask) and a 256-colour format (w, filled on the page itself): a rectangle's
# inside, a one-pixel corridor, and a fill of the open page stopped by Space at a poll.
# fill_plan.py writes the script and checks the shots.
source "$(dirname "$0")/common.sh"
set -e
HERE="$QP_SOURCE/tests/scenario"
passed=0
for letter in k w; do
  session "$letter" "$("$PYTHON" "$HERE/fill_plan.py" script "$letter")" "$letter"
  printed_nothing
  message=$(cd "$HERE" && "$PYTHON" fill_plan.py check "$letter" "$WORK/$letter" 2>&1) || fail "$letter: $message"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
