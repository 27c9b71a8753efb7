#!/bin/bash
# Quit, from Q and from the pICTURe menu: with nothing changed the run ends there (what the
# script holds after it never runs) and leaves nothing in the directory; q, the curve
# tool's key, does not quit. With the picture changed the save-changes question comes up:
# cANCEl (Esc) keeps the program running, and so does SAVe when its save requester (the
# picture was never saved) is left with Esc; dISCARd ends the run. A dot painted in the
# page and not yet taken into it is a change too.
source "$(dirname "$0")/common.sh"
set -e
passed=0

# The quit item: pICTURe's title at x 28-91 in k, qUIt the 13th item (y 208-223).
quit_item='move 60 8\ndown\nwait 1\nmove 60 215\nwait 1\nup\nwait 1\n'

session keys 'key q\nwait 1\nshot after_q.png\nkey Q\nwait 1\nshot after_quit.png\n' k
printed_nothing
[ -f after_q.png ] || fail "q ended the run"
[ ! -f after_quit.png ] || fail "Q did not end the run"
[ "$(ls -A)" = after_q.png ] || fail "the quit left files: $(ls -A)"
passed=$((passed + 1))

session item "${quit_item}shot after_quit.png\n" k
printed_nothing
[ -z "$(ls -A)" ] || fail "the quit item did not end the run cleanly: $(ls -A)"
passed=$((passed + 1))

# The question over the screen, then the same screen again after each answer that stays.
script='move 300 300\nwait 1\nshot base.png\nkey Q\nwait 1\nshot asked.png\nkey Esc\nwait 1\n'
script+='shot cancelled.png\nkey Q\nwait 1\nkey s\nwait 1\nkey Esc\nwait 1\nshot saved.png\n'
script+="${quit_item}key d\nwait 1\nshot after_quit.png\n"
QP_TEST_PICTURE_CHANGED=1 session changed "$script" k
printed_nothing
[ ! -f after_quit.png ] || fail "dISCARd did not end the run"
"$PYTHON" - "$QP_SOURCE/tests/scenario" <<'PY' || fail "the question's shots"
import sys
sys.path.insert(0, sys.argv[1])
from shot_diff import load, changed
base = load("base.png")
assert changed(base, load("asked.png")) is not None, "Q with changes asked nothing"
for answer in ("cancelled", "saved"):
    assert changed(base, load(f"{answer}.png")) is None, f"{answer}: the screen is not back"
PY
[ "$(ls -A | sort | tr '\n' ' ')" = "asked.png base.png cancelled.png saved.png " ] ||
  fail "files other than the shots: $(ls -A)"
passed=$((passed + 1))

session painted 'move 100 100\nclick 200 150\nkey Q\nwait 1\nshot asked.png\nkey d\nwait 1\nshot after.png\n' f
printed_nothing
[ -f asked.png ] && [ ! -f after.png ] || fail "a dot in the page and Q: no question, or dISCARd did not end the run"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
