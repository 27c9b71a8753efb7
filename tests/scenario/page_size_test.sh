#!/bin/bash
# The page size requester in k on a 640 x 480 picture: it opens with sCREEn sIZe marked;
# a width typed past 8000 gives "The picture cannot be" / "this large." at the fourth
# digit and the field then reads 8000; a custom 2000 x 1500 makes the picture that showed
# the top-left corner of the new page, the rest the background, which the arrow keys now
# scroll to. On a changed 1200 x 900 picture OK first asks before losing part of it. A
# printer is chosen first, as the command asks.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/requesters.sh"
set -e
source "$(dirname "$0")/pictures.sh"

dir="$WORK/size"
make_picture "$dir" 640 480 16
# with_printer DIR: the printer files in DIR, the program's home directory.
with_printer() { cp "$QP_BUILD"/data/PRLIST.PSF "$QP_BUILD"/data/PRDRIVER.PSF "$QP_BUILD"/data/PRINTER?.BIN "$1/"; }
with_printer "$dir"
keys() { local s=''; for k in "$@"; do s+="key $k\n"; done; printf '%s' "$s"; }
rest='move 639 479\nwait 1\n'
open='move 60 8\ndown\nwait 1\nmove 60 168\nwait 1\nup\nwait 1\n'
# "You must first choose" / "a printer.", then Generic PostScript in the printer-choice
# requester.
choose="${rest}key Enter\nwait 1\nkey G\nwait 1\nkey Enter\nwait 1\n"
script="move 300 300\nwait 1\n${open}${choose}${rest}shot opened.png\n"
script+="$(repeat_key Backspace 3)$(keys 9 0 0 0)${rest}shot alert.png\nkey Enter\nwait 1\nkey Tab\n${rest}shot field.png\nkey Tab\n"
script+="$(repeat_key Backspace 4)$(keys 2 0 0 0 Tab Backspace Backspace Backspace 1 5 0 0 Tab)${rest}shot typed.png\n"
script+="key Enter\nwait 1\n${rest}shot resized.png\n"
script+="move 300 300\nwait 1\n$(repeat_key Right 100)$(repeat_key Down 80)${rest}shot corner.png\nkey Q\n"
session size "$script" k -f pic.lbm

expect_text() {
  shown_text "$dir/$1" >"$WORK/shown" 2>&1 || fail "$1: no requester text: $(cat "$WORK/shown")"
  grep -qF -- "$2" "$WORK/shown" || fail "$1: shows '$(cat "$WORK/shown")', not '$2'"
}
expect_text opened.png "sCREEn sIZe ( 640 x 480)"
# The alert lies over the requester, whose texts come out around its lines.
expect_text alert.png "The picture cannot be"
expect_text alert.png "this large."
# Tab takes the cursor to the other field, so the text reads back whole.
expect_text field.png "8000"
expect_text typed.png "1500"

message=$("$PYTHON" - "$dir" <<'PY'
import sys
from PIL import Image, ImageChops
d = sys.argv[1]
view = lambda n: Image.open(f"{d}/{n}").convert("RGB").crop((0, 16, 592, 480))
src = Image.open(f"{d}/pic.ppm").convert("RGB").point(lambda v: round((v >> 2) * 255 / 63))
problems = []
if ImageChops.difference(view("resized.png"), src.crop((0, 0, 592, 464))).getbbox() is not None:
    problems.append("the new page does not start with the picture that showed")
colours = view("corner.png").getcolors(4)
if colours is None or len(colours) != 1 or colours[0][1] != (0, 0, 0):
    problems.append(f"the new page's far corner shows {colours}, not the background")
print("; ".join(problems))
PY
)
[ -z "$message" ] || fail "$message"

# A changed picture larger than the screen: OK asks "Size change will lose" / "part of
# picture."; cANCEl there goes back to the requester, Esc leaves the size alone, so the
# arrow keys still scroll.
big="$WORK/size_big"
make_picture "$big" 1200 900 16
with_printer "$big"
script="move 300 300\nwait 1\ndrag 100 100 140 140\n${open}${choose}$(repeat_key Backspace 4)$(keys 6 4 0 Tab)"
script+="$(repeat_key Backspace 3)$(keys 4 8 0)key Enter\nwait 1\n${rest}shot question.png\nkey Esc\nwait 1\n"
script+="${rest}shot back.png\nkey Esc\nwait 1\nmove 300 300\nwait 1\n$(repeat_key Right 4)${rest}shot scrolled.png\nkey Q\n"
session size_big "$script" k -f pic.lbm
dir="$big"
expect_text question.png "Size change will lose"
expect_text question.png "part of picture."
expect_text back.png "cUSTOm sIZe"
"$PYTHON" - "$big" <<'PY' || fail "after cANCEl and Esc the picture is no longer 1200 wide"
import sys
from PIL import Image, ImageChops
d = sys.argv[1]
# Below the stroke: four steps of 16 to the right.
view = Image.open(f"{d}/scrolled.png").convert("RGB").crop((0, 216, 592, 480))
src = Image.open(f"{d}/pic.ppm").convert("RGB").point(lambda v: round((v >> 2) * 255 / 63))
assert ImageChops.difference(view, src.crop((64, 200, 656, 464))).getbbox() is None
PY
echo "2 passed, 0 failed"
