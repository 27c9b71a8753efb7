#!/bin/bash
# Commands chosen in the menus and repeated with "a", in k: "a" before any command does
# nothing; the Preferences menu's fASt fEEDBACk chosen once and repeated twice is on, its
# check mark shows it in the pull-down, and the measuring unit chosen there is remembered:
# the preferences file written at the end holds both. With the bar hidden, Alt + a press
# on the top row shows it for the menus alone.
source "$(dirname "$0")/common.sh"
set -e
passed=0

# k's pREFERENCEz title at x 428-523; its pull-down at x 424, 128 wide, items 16 high
# from y 16. Item n's mark is the 8 x 8 cell at (428, 18 + 16 (n - 1)).
open_prefs='move 476 8\ndown\nwait 1\n'
choose() { echo "move 476 8\ndown\nwait 1\nmove 470 $((24 + 16 * ($1 - 1)))\nwait 1\nup\nwait 1\n"; }

session first 'move 300 300\nwait 1\nshot base.png\nkey a\nwait 1\nshot after_a.png\nkey Q\nwait 1\n' k
printed_nothing
cmp -s base.png after_a.png || fail "a changed the screen before any command"
[ ! -e quol-pnt ] || fail "a before any command changed a preference"
passed=$((passed + 1))

script="move 300 300\nwait 1\n${open_prefs}shot marks_before.png\nmove 300 300\nup\nwait 1\n"
script+="$(choose 1)key a\nwait 1\nkey a\nwait 1\n"
script+="${open_prefs}shot marks_after.png\nmove 470 152\nwait 1\nup\nwait 1\nkey Q\nwait 1\n"
session repeated "$script" k
printed_nothing
[ -e quol-pnt ] || fail "no preferences file after the Preferences commands"
"$PYTHON" - "$QP_SOURCE/tests/scenario" <<'PY' || fail "the marks or the preferences file"
import sys
sys.path.insert(0, sys.argv[1])
from shot_diff import load
prefs = open("quol-pnt", "rb").read()
assert prefs[6] == 1, f"fast feedback is {prefs[6]} after three times"
assert prefs[19] == 1, f"the measuring unit is {prefs[19]}, expected 1 (centimetres)"
before, after = load("marks_before.png"), load("marks_after.png")
mark = lambda n: (428, 18 + 16 * (n - 1), 8, 8)
def cell(im, n):
    x, y, w, h = mark(n)
    return im.crop((x, y, x + w, y + h)).tobytes()
assert cell(before, 1) == cell(before, 2), "fast feedback marked before it was chosen"
assert cell(after, 1) != cell(before, 1), "fast feedback's mark did not change"
assert cell(after, 2) == cell(before, 2), "square aspect's mark changed"
PY
passed=$((passed + 1))

# With the bar hidden (F10), Alt and a press on the top row show it for the menus alone:
# the item chosen runs, and the screen is hidden again as before.
script='move 300 300\nwait 1\nkey F10\nwait 1\nshot hidden.png\nmove 476 0\nhold alt\ndown\n'
script+='wait 1\nfree alt\nmove 470 24\nwait 1\nshot menus.png\nup\nwait 1\nmove 300 300\nwait 1\n'
script+='shot after.png\nkey Q\nwait 1\n'
session hidden "$script" k
printed_nothing
"$PYTHON" - "$QP_SOURCE/tests/scenario" <<'PY' || fail "the menus over the hidden bar"
import sys
sys.path.insert(0, sys.argv[1])
from shot_diff import load, changed
hidden, menus = load("hidden.png"), load("menus.png")
shown = changed(hidden, menus, rows=range(0, 15))
assert shown is not None and shown[0] == 0 and shown[2] == 639, f"the bar shown in {shown}"
assert changed(hidden, load("after.png")) is None, "the screen is not hidden again"
assert open("quol-pnt", "rb").read()[6] == 1, "fast feedback was not chosen"
PY
passed=$((passed + 1))
echo "$passed passed, 0 failed"
