#!/bin/bash
# The same start-up alert drawn as a requester in planar, packed, banked and two-colour
# screen formats reads the same and goes away with Enter, leaving the screen of a run
# without it. A "sYSTEm.M12" in the home directory's monofont directory that does not read
# as a font leaves the built-in 8-pixel font: the alert looks exactly as without the file.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/requesters.sh"
PROGRAM="$QP_BUILD/quolpaint"
EXPECTED="Sorry, a drive letter is not\npermitted in the initial file name.\n"
printf "$ALERT_SCRIPT" >"$WORK/alert.txt"
printf "$PLAIN_SCRIPT" >"$WORK/plain.txt"

# shots DIR LETTER: the alert's shots in DIR and the plain run's in DIR/plain.
shots() {
  mkdir -p "$1/plain"
  cd "$1"
  run "$PROGRAM" --headless --script "$WORK/alert.txt" "$2" -f 'c:pic.lbm' >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$2: status $status: $(cat "$WORK/stderr")"
  printed_nothing
  cd "$1/plain"
  run "$PROGRAM" --headless --script "$WORK/plain.txt" "$2" >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$2 plain: status $status: $(cat "$WORK/stderr")"
}

passed=0
for letter in c f k p r t u v w; do
  shots "$WORK/$letter" "$letter"
  check_alert "$letter" "$WORK/$letter" "$EXPECTED"
  cmp -s "$WORK/$letter/after.png" "$WORK/$letter/plain/after.png" ||
    fail "$letter: the alert did not go away"
  passed=$((passed + 1))
done

mkdir -p "$WORK/unreadable/monofont"
printf 'no soft font in here\n' >"$WORK/unreadable/monofont/SYSTEM.M12"
shots "$WORK/unreadable" k
cmp -s "$WORK/unreadable/alert.png" "$WORK/k/alert.png" ||
  fail "an unreadable sYSTEm.M12 changed the alert"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
