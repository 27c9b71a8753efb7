#!/bin/bash
# The perspective tool in the real program, in k on a picture of its own colours: b picks
# up a 64 x 64 brush, Insert selects the tool. Turned with the keypad keys and stamped, and
# then the whole page filled with the minus key, the screen is the same on a second run
# and the stamp differs from the flat stamp of a run without the turns. The wire frame and
# the brush's ghost go away with the pointer: the screen is as before. Without a custom
# brush Insert shows the alert, and the icon's right click opens "pERSPECTIVe oPTIONz".
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
set -e
source "$(dirname "$0")/requesters.sh"
read -r view_x view_y icon_x icon_y <<<"$("$PYTHON" -c 'import sys; sys.path.insert(0, sys.argv[1]); from main_screen import Layout; l = Layout("k", 640, 480, 16); print(*l.view[:2], *l.icon_centre(13))' "$QP_SOURCE/tests/scenario")"

at() { echo "$((view_x + $1)) $((view_y + $2))"; }
away="move 639 479\nwait 1\n"
pick_up="${away}key b\nwait 1\ndrag $(at 100 100) $(at 163 163)\nwait 1\nkey Insert\nwait 1\n"
here="move $(at 300 200)\nwait 1\n"
stamp="click $(at 300 200)\nwait 1\n${away}shot stamp.png\nkey -\nwait 1\n${away}shot fill.png\nkey Q\nwait 1\nkey n\nwait 1\n"

make_picture "$WORK/pic" 640 480 16
for run in one two; do
  mkdir -p "$WORK/$run" && cp "$WORK/pic/pic.lbm" "$WORK/$run/"
  session "$run" "${pick_up}${here}key 9\nwait 1\nkey 6\nwait 1\nkey 3\nwait 1\n${stamp}" k -f pic.lbm
  printed_nothing
done
mkdir -p "$WORK/flat" && cp "$WORK/pic/pic.lbm" "$WORK/flat/"
session flat "${pick_up}${here}${stamp}" k -f pic.lbm
for shot in stamp fill; do
  cmp -s "$WORK/one/$shot.png" "$WORK/two/$shot.png" || fail "$shot: two runs differ"
done
cmp -s "$WORK/one/stamp.png" "$WORK/flat/stamp.png" && fail "the turned stamp is the flat stamp"
cmp -s "$WORK/one/fill.png" "$WORK/one/stamp.png" && fail "the page fill changed nothing"

# The feedback on the screen and off it again.
mkdir -p "$WORK/frame" && cp "$WORK/pic/pic.lbm" "$WORK/frame/"
session frame "${pick_up}key 7\nwait 1\n${away}shot before.png\n${here}shot on.png\nmove $(at 310 190)\nwait 1\n${away}shot after.png\nkey Q\nwait 1\nkey n\nwait 1\n" k -f pic.lbm
cd "$WORK/frame"
cmp -s before.png on.png && fail "no wire frame over the page"
cmp -s before.png after.png || fail "the wire frame left pixels behind"

# Without a custom brush: the alert, then the options requester.
session alert "${away}key Insert\nwait 1\n${ALERT_SCRIPT}" k
printf 'bEFORe uSING tHIs tOOl,\ncREATe a cUSTOm bRUSh.\n[OK]\n' >"$WORK/expected"
shown_text "$WORK/alert/alert.png" >"$WORK/shown" 2>&1 || fail "no alert: $(cat "$WORK/shown")"
cmp -s "$WORK/shown" "$WORK/expected" || fail "the alert shows '$(cat "$WORK/shown")'"
session options "move 300 300\nwait 1\nclick $icon_x $icon_y right\nwait 1\n${away}shot req.png\nkey Esc\nwait 1\nkey Q\n" k
shown_text "$WORK/options/req.png" >"$WORK/texts" 2>&1 || fail "no requester: $(cat "$WORK/texts")"
for t in aNTi-ALIAs: pERSp.gRId: nONe lOw hIGH 'X sPACINg:' '[fROm bRUSh]' rOTATIOn: sCREEn bRUSh \
  'aNGLe sTEp:' '(dEGREEz)' '[pLACe cENTEr]' '[cANCEl]' '[OK]'; do
  grep -qF -- "$t" "$WORK/texts" || fail "the requester does not show $t: $(cat "$WORK/texts")"
done
echo "6 passed, 0 failed"
