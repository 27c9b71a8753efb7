#!/bin/bash
# When script steps run: long work that polls the keyboard or the mouse runs to its end
# before the next step, and a `poll N` step interrupts it at exactly its Nth poll.
# The probe (programs/fill_probe.cpp) fills the screen row by row and polls after each.
source "$(dirname "$0")/common.sh"
set -e
PROBE="$QP_BUILD/scenario/fill_probe"

# probe NAME SCRIPT-LINES: runs the probe on the script in $WORK/NAME (a minute at most:
# a wait that did not give the script its turn would spin for ever).
probe() {
  mkdir -p "$WORK/$1"
  cd "$WORK/$1"
  printf '%b' "$2" >script.txt
  run timeout 60 "$PROBE" --headless --script script.txt
  [ $status -eq 0 ] || fail "$1: status $status: $(cat "$WORK/stderr")"
}

# The filled (yellow) rows of a shot: "FIRST-LAST", or "none"; every other row must be
# the blue background and every row one colour.
filled_rows() {
  "$PYTHON" - "$1" <<'PY'
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
assert im.size == (320, 200), im.size
yellow, blue = (0xFF, 0xFF, 0x55), (0, 0, 0xAA)
rows = []
for y in range(200):
    colours = {im.getpixel((x, y)) for x in range(320)}
    assert len(colours) == 1 and colours <= {yellow, blue}, f"row {y}: {colours}"
    if colours == {yellow}:
        rows.append(y)
assert rows == list(range(len(rows))), f"filled rows not from the top: {rows}"
print(f"0-{rows[-1]}" if rows else "none")
PY
}

expect_rows() {
  local got
  got=$(filled_rows "$WORK/$1/$2") || fail "$1: $2 is not a clean fill"
  [ "$got" = "$3" ] || fail "$1: $2 shows rows $got filled, expected $3"
}

# Polls do not move the script on: the shot comes after the whole fill.
probe whole 'key f\nshot fill.png\nkey Esc\n'
expect_rows whole fill.png 0-199

# Space at the 50th keyboard check: the fill stops after row 50 (row 49). Twice the same.
for n in 1 2; do
  probe "space$n" 'key f\npoll 50 key Space\nshot fill.png\nkey c\nshot clear.png\nkey Esc\n'
  expect_rows "space$n" fill.png 0-49
  expect_rows "space$n" clear.png none
done
cmp -s "$WORK/space1/fill.png" "$WORK/space2/fill.png" || fail "two runs gave different shots"

# The first row's check is the first poll. A poll the work never reaches: the key comes
# at the next wait instead, after the whole fill.
probe first 'key f\npoll 1 key Space\nshot fill.png\nkey Esc\n'
expect_rows first fill.png 0-0
probe late 'key f\npoll 500 key Space\nshot fill.png\nkey Esc\n'
expect_rows late fill.png 0-199

# A button at the 20th mouse status read; its release comes at the next wait.
probe button 'key m\npoll 20 down right\nshot fill.png\nup right\nkey Esc\n'
expect_rows button fill.png 0-19

# Another fill after a stopped one: counting starts again after the step before.
probe again 'key f\npoll 10 key Space\nkey c\nkey f\npoll 30 key Space\nshot fill.png\nkey Esc\n'
expect_rows again fill.png 0-29
# A program that only polls gets nothing from ordinary steps, but its poll steps come.
probe spin 'key p\npoll 1000 key f\nshot fill.png\nkey Esc\n'
expect_rows spin fill.png 0-199
echo "1 passed, 0 failed"
