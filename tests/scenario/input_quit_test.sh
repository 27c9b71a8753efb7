#!/bin/bash
# Q is the Quit command of the keyboard command table: the run ends at Q and
# what the script holds after it never runs, while q (the curve tool's key) and other keys
# leave the program running. Works whether the program's idle call or its keyboard poll is
# where the script advances.
source "$(dirname "$0")/common.sh"
set -e
passed=0

session keys 'key q\nwait 1\nshot after_q.png\nkey x\nwait 1\nkey Shift+Q\nwait 1\nshot after_shift_q.png\n' k
printed_nothing
[ -f after_q.png ] || fail "q ended the run"
[ ! -f after_shift_q.png ] || fail "Q did not end the run"
passed=$((passed + 1))

# Q quits with the pointer over the screen and after a click that changes nothing (a
# colour of the palette panel); a click in the page paints a dot, and then Q asks first.
session clicked 'move 100 100\nclick 310 190\nkey Q\nwait 1\nshot after.png\n' f
printed_nothing
[ ! -f after.png ] || fail "Q after a click did not end the run"
passed=$((passed + 1))
session painted 'move 100 100\nclick 200 150\nkey Q\nwait 1\nshot asked.png\nkey d\nwait 1\nshot after.png\n' f
printed_nothing
[ -f asked.png ] && [ ! -f after.png ] || fail "a dot in the page and Q: no question, or dISCARd did not end the run"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
