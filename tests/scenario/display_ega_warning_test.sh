#!/bin/bash
# On an EGA the VGA format k brings the warning naming "VGA"; going on anyway with Enter,
# the mode set fails and the program leaves with the video failure in text mode.
source "$(dirname "$0")/common.sh"
set -e
PROGRAM="$QP_BUILD/quolpaint"
printf 'text %s\nkey Enter\n' "$WORK/warning.txt" >"$WORK/script.txt"
cd "$WORK"
run "$PROGRAM" --headless --video ega --shot-at-exit "$WORK/exit.png" --script "$WORK/script.txt" k \
  >"$WORK/stdout"
[ $status -eq 0 ] || fail "status $status: $(cat "$WORK/stderr")"
grep -q "wARNINg: Can't find VGA card." "$WORK/warning.txt" ||
  fail "no warning naming VGA: $(cat "$WORK/warning.txt")"
expected="Wrong video card, or card failed to initialize to the chosen screen format."
[ "$(cat "$WORK/stdout")" = "$expected" ] || fail "printed '$(cat "$WORK/stdout")'"
# The text screen is back: the shot is the 80 x 25 text mode's.
[ "$(png_size "$WORK/exit.png")" = "720 400" ] || fail "exit shot $(png_size "$WORK/exit.png")"
echo "1 passed, 0 failed"
