#!/bin/bash
# The toolbox and the palette panel in a 16-colour (k) and a 256-colour (f) format, run
# by the real program: a click on every icon, holding the variant icons, the magnifier,
# the colour ranges and the patterns until their pop-ups open and releasing on a cell or
# outside, and clicks on the palette panel (with its pop-ups: the mixes in 16 colours, all
# colours in 256, and the scroll strip). toolbox_plan.py holds the steps and what each
# shot must show; the perspective icon, without a custom brush, gives its alert (read back
# from its shot), which Enter takes away.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/requesters.sh"
set -e
HERE="$QP_SOURCE/tests/scenario"
passed=0
for letter in k f; do
  "$PYTHON" "$HERE/toolbox_plan.py" script "$letter" >"$WORK/$letter.txt"
  mkdir -p "$WORK/$letter"
  cd "$WORK/$letter"
  run "$QP_BUILD/quolpaint" --headless --script "$WORK/$letter.txt" "$letter" >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$letter: status $status: $(cat "$WORK/stderr")"
  printed_nothing
  ls perspective_alert*.png >"$WORK/alerts"
  [ "$(cat "$WORK/alerts")" = perspective_alert1.png ] ||
    fail "$letter: perspective alerts shot: $(cat "$WORK/alerts")"
  printf 'bEFORe uSING tHIs tOOl,\ncREATe a cUSTOm bRUSh.\n[OK]\n' >"$WORK/expected"
  shown_text perspective_alert1.png >"$WORK/shown" 2>&1 || true
  cmp -s "$WORK/shown" "$WORK/expected" ||
    fail "$letter: the perspective alert shows '$(cat "$WORK/shown")'"
  message=$("$PYTHON" "$HERE/toolbox_plan.py" check "$letter" "$WORK/$letter" "$QP_SOURCE" 2>&1) ||
    fail "$letter: $message"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
