#!/bin/bash
# The tiny program under the headless host: text saves, shots, and repeatable runs.
source "$(dirname "$0")/common.sh"
set -e

for n in 1 2; do
  mkdir "$WORK/run$n"
  cd "$WORK/run$n"
  run "$TINY" --headless --script "$SCRIPTS/tiny.txt" --shot-at-exit exit.png
  [ $status -eq 0 ] || fail "run $n ended with status $status: $(cat "$WORK/stderr")"
done

grep -q "hello" "$WORK/run1/hello.txt" || fail "the text screen does not show hello"
grep -q "key a" "$WORK/run1/key.txt" || fail "the key did not reach the program"
[ "$(png_size "$WORK/run1/draw.png")" = "320 200" ] || fail "draw.png is not 320 x 200"
[ -s "$WORK/run1/exit.png" ] || fail "no shot at exit"
cmp -s "$WORK/run1/draw.png" "$WORK/run2/draw.png" || fail "two runs gave different shots"
cmp -s "$WORK/run1/exit.png" "$WORK/run2/exit.png" || fail "two runs gave different exit shots"

# The mouse handler drew: the shot is not one flat colour.
colours=$("$PYTHON" -c 'from PIL import Image; import sys; print(len(Image.open(sys.argv[1]).getcolors(1000)))' \
  "$WORK/run1/draw.png")
[ "$colours" -ge 3 ] || fail "the drawing shows $colours colours, expected background and marks"
echo "1 passed, 0 failed"
