#!/bin/bash
# The stencil and the fixed background in the real program. A stencil made from colour 3
# keeps its pixels through a stroke, a filled rectangle, a flood fill and a pasted brush,
# reversed protects the rest and off lets everything paint: in a planar format (k), a
# packed 4-colour one (a), a packed 256-colour one (f) and a banked one (q). With the background fixed, what the
# right button erases is the fixed background again, byte for byte (k, a, f), and a locked
# foreground stays while a rectangle is painted behind it (k). A stencil saved, discarded
# and loaded again protects as before, and a picture saved with it has it as its mask
# plane (k, f); the spare page has its own stencil switch, and the information bar shows
# both switches, and a new page size drops the stencil (k). Then the refusals of the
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

# The requester's buttons, found in a shot of it; then inverting the selection and
# unticking the paper's colour on the picture protects everything but the paper, and
# cLEAr makes an empty selection, which drops the stencil.
session requester 'key `\nwait 1\nmove 630 470\nwait 1\nshot req.png\nkey Esc\nkey Q\n' k
shown_top "$WORK/requester/req.png" >"$WORK/shown" 2>&1
printf '[cANCEl]\n[cLEAr]\n[iNVERt]\n[mAKe]\n' | cmp -s - "$WORK/shown" ||
  fail "requester: shows '$(cat "$WORK/shown")'"
button() { "$PYTHON" "$REQUESTER_TEXT" "$FONT_SOURCE" "$WORK/requester/req.png" --top --where "$1"; }
invert=$(button iNVERt) clear=$(button cLEAr) make=$(button mAKe)
session selection "key ]\nkey ]\nkey R\nmove 20 36\nwait 1\ndown\nmove 100 86\nup\nkey \`\nwait 1\nclick $invert\nclick 150 150\nclick $make\nwait 1\nkey ]\nkey ]\nkey d\nmove 5 61\nwait 1\ndown\nmove 270 61\nup\n$(menu k 5 2)wait 1\nclick $clear\nclick $make\nwait 1\nmove 5 76\nwait 1\ndown\nmove 270 76\nup\nmove 630 470\nwait 1\nshot sel.png\nkey Q\n" k
"$PYTHON" - "$WORK/selection/sel.png" <<'PY' || fail "requester: the selection"
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
block, ink = im.getpixel((30, 40)), im.getpixel((150, 61))
if ink in (block, im.getpixel((150, 150))):
    sys.exit("the stroke over the paper was not painted")
if im.getpixel((50, 61)) != block:
    sys.exit("the inverted selection did not protect the block")
if im.getpixel((50, 76)) != ink:
    sys.exit("after cLEAr the block is still protected")
PY
passed=$((passed + 1))

# A new page size takes the stencil along: ` then finds none and opens the requester. A
# printer (Generic PostScript, from the program's printer files) is chosen first, so that
# the page size requester opens straight away.
mkdir -p "$WORK/resize"
cp "$QP_BUILD"/data/PRLIST.PSF "$QP_BUILD"/data/PRDRIVER.PSF "$QP_BUILD"/data/PRINTER?.BIN "$WORK/resize/"
resize='move 60 8\ndown\nwait 1\nmove 60 184\nwait 1\nup\nwait 1\nkey G\nwait 1\nkey Enter\nwait 1\n'
resize+='move 60 8\ndown\nwait 1\nmove 60 168\nwait 1\nup\nwait 1\n'
resize+="$(repeat_key Backspace 4)type 320\nkey Tab\n$(repeat_key Backspace 4)type 200\nkey Tab\nkey Enter\nwait 1\n"
session resize "key \`\nwait 1\nclick 30 46\nkey Enter\nwait 1\n${resize}key \`\nwait 1\nmove 639 479\nwait 1\nshot after.png\nkey Esc\nkey Q\n" k
shown_top "$WORK/resize/after.png" >"$WORK/shown" 2>&1
printf '[cANCEl]\n[cLEAr]\n[iNVERt]\n[mAKe]\n' | cmp -s - "$WORK/shown" ||
  fail "resize: the stencil outlived the page size: '$(cat "$WORK/shown")'"
passed=$((passed + 1))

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
