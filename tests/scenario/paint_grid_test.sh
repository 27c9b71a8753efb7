#!/bin/bash
# The grid requester through the real program in k (a 640-pixel page: spacings above 320
# are halved for showing): the grid icon's right click opens "gRId" with the spacings 8
# and 8; 500 typed into X and OK switch the grid on (the icon shows it) and the requester
# then shows 250; cANCEl changes nothing. And pLACe cENTEr of the symmetry requester: the
# next click places the centre, and a dab then turns about it.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/requesters.sh"
source "$(dirname "$0")/symmetry.sh"
sym_x=$icon_x sym_y=$icon_y
away="move 639 479\nwait 1\n"
open_grid="move 300 300\nwait 1\nclick $grid_x $grid_y right\nwait 1\n${away}"

script="move 300 300\nwait 1\n${away}shot start.png\n${open_grid}shot first.png\nkey 5\nkey 0\nkey 0\nkey Enter\nwait 1\n${away}shot grid_on.png\n"
# Home takes the selection off the X field, so that its text can be read back.
script+="${open_grid}key Home\nwait 1\nshot again.png\nkey 7\nclick CANCEL\nwait 1\n${open_grid}key Home\nwait 1\nshot kept.png\nkey Esc\nwait 1\nkey Q\n"
# The cANCEl button's place comes from the first shot.
session look "${open_grid}shot first.png\nkey Esc\nwait 1\nkey Q\n" k
cancel=$(text_at "$WORK/look/first.png" '[cANCEl]')
[ -n "$cancel" ] || fail "gRId shows no cANCEl"
session grid "${script/CANCEL/$cancel}" k

texts() { "$PYTHON" "$REQUESTER_TEXT" "$FONT_SOURCE" "$WORK/grid/$1" | tr '\n' '|'; }
# (Single characters such as the 8s are not read back.)
want='X sPACINg:|Y sPACINg:|[fROm bRUSh]|[aDJUSt]|[cANCEl]|[OK]|'
[ "$(texts first.png)" = "$want" ] || fail "gRId shows '$(texts first.png)', expected '$want'"
want='X sPACINg:|250|Y sPACINg:|[fROm bRUSh]|[aDJUSt]|[cANCEl]|[OK]|'
[ "$(texts again.png)" = "$want" ] || fail "after 500: '$(texts again.png)', expected '$want'"
[ "$(texts kept.png)" = "$want" ] || fail "cANCEl changed the spacing: '$(texts kept.png)'"
"$PYTHON" - "$WORK/grid/start.png" "$WORK/grid/grid_on.png" "$grid_x" "$grid_y" <<'PY' || fail "OK did not switch the grid on"
import sys
from PIL import Image
a, b = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
x, y = int(sys.argv[3]), int(sys.argv[4])
# The icon's face is drawn inverted once the grid is on.
sys.exit(0 if a.getpixel((x, y)) != b.getpixel((x, y)) else 1)
PY

# pLACe cENTEr: the centre tool takes the next click; 2 cyclic points then paint the dab
# and its half turn about the new centre (200, 100).
session slook "move 300 300\nwait 1\nclick $sym_x $sym_y right\nwait 1\n${away}shot req.png\nkey Esc\nwait 1\nkey Q\n" k
place=$(text_at "$WORK/slook/req.png" '[pLACe cENTEr]')
cyclic=$(text_at "$WORK/slook/req.png" cYCLIc)
centre="$((view_x + 200)) $((view_y + 100))"
dab="$((view_x + 260)) $((view_y + 130))"
session centre "move 300 300\nwait 1\nclick $sym_x $sym_y right\nwait 1\nclick $cyclic\nwait 1\nkey 2\nclick $place\nwait 1\nmove $centre\nwait 1\nclick $centre\nwait 1\nkey d\nwait 1\nmove $dab\nwait 1\nclick $dab\nwait 1\nmove $sym_x $((sym_y + 60))\nwait 1\nshot dabs.png\nkey Q\n" k
"$PYTHON" - "$WORK/centre/dabs.png" "$view_x" "$view_y" <<'PY' || fail "the dab did not turn about the placed centre"
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
vx, vy = int(sys.argv[2]), int(sys.argv[3])
ink = lambda x, y: im.getpixel((vx + x, vy + y)) != (0, 0, 0)
for x, y in ((260, 130), (140, 70)):
    if not ink(x, y):
        sys.exit(f"no dab at {x}, {y}")
PY
echo PASS
