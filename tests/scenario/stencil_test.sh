#!/bin/bash
# The stencil and the fixed background in the real program. A stencil made from colour 3
# keeps its pixels through a stroke, a filled rectangle, a flood fill and a pasted brush,
# reversed protects the rest and off lets everything paint: in a planar format (k), a
# packed 4-colour one (a), a packed 256-colour one (f) and a banked one (q). With the background fixed, what the
# right button erases is the fixed background again, byte for byte (k, a, f), and a locked
# foreground stays while a rectangle is painted behind it (k). A stencil saved, discarded
# and loaded again protects as before, and a picture saved with it has it as its mask
# plane (k, f); the spare page has its own stencil switch, and the information bar shows
# both switches (k). Then the refusals of the
# 256-colour layout: lock foreground and fixing over a stencil in f, the stencil in w,
# fixing the background in q.
# stencil_plan.py writes the painting scripts and checks their shots.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/requesters.sh"
set -e
HERE="$QP_SOURCE/tests/scenario"
PLAN="$HERE/stencil_plan.py"
passed=0

painting() {
  local session=$1 letter=$2
  session "$session-$letter" "$("$PYTHON" "$PLAN" script "$session" "$letter")" "$letter"
  printed_nothing
  message=$("$PYTHON" "$PLAN" check "$session" "$letter" "$WORK/$session-$letter" 2>&1) ||
    fail "$session $letter: $message"
  passed=$((passed + 1))
}

# refusal NAME LETTER SCRIPT EXPECTED: after SCRIPT the alert on top shows EXPECTED.
refusal() {
  local name=$1 letter=$2 script=$3 expected=$4
  session "$name" "${script}wait 1\nshot alert.png\nkey Enter\nkey Q\n" "$letter"
  printf "${expected}[OK]\n" >"$WORK/expected"
  shown_top "$WORK/$name/alert.png" >"$WORK/shown" 2>&1 || fail "$name: no alert: $(cat "$WORK/shown")"
  cmp -s "$WORK/shown" "$WORK/expected" ||
    fail "$name: shows '$(cat "$WORK/shown")', expected '$(cat "$WORK/expected")'"
  passed=$((passed + 1))
}

menu() { "$PYTHON" "$PLAN" menu "$@"; }

for letter in k a f q; do painting stencil "$letter"; done
for letter in k f; do painting files "$letter"; done
painting spare k
painting bar k
for letter in k a f; do painting background "$letter"; done

refusal lock-f f "$(menu f 5 3)move 300 190\n" 'Cannot combine Stencil and Background\niN tHIs sCREEn fORMAt.\n'
refusal fix-f f "key \`\nwait 1\nclick 30 50\nkey Enter\nwait 1\n$(menu f 5 8 1)move 300 190\n" \
  'Cannot combine Stencil and Background\niN tHIs sCREEn fORMAt.\n'
refusal stencil-w w 'key `\nmove 1000 760\n' 'sTENCIl iS nOt aBAILABLe\niN tHIs sCREEn fORMAt.\n'
refusal fix-q q "$(menu q 5 8 1)move 630 470\n" 'In this screen format,\ncannot fix background.\n'
echo "$passed passed, 0 failed"
