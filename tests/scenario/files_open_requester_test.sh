#!/bin/bash
# Moving around in the open requester, read back from the shots: a directory named like a
# picture is listed with the directory mark and shows "dIRECTORy" on the info line; two
# clicks on it within 9 ticks enter it, two clicks on different items or with 10 ticks
# between only highlight; the directory line and Backspace go to the parent; a deep
# directory's line loses its leading directories behind the ellipsis; the drive buttons
# change the drive and its list (D: mapped), and A:, which answers with a critical error,
# leaves C: selected and the list as it was; Up, Down, End, Home and letters move in the
# list and Enter opens the picture there; Esc leaves without loading, back in the directory
# the requester was opened in. A file that is no picture gives the load alert when it is
# highlighted, and the info line stays blank; a PCX file's line has its size and colours.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/requesters.sh"
source "$(dirname "$0")/files.sh"
set -e

demo="$QP_SOURCE/data/demo/demo.lbm"
dir="$WORK/c"
deep="deep/folders/with/long/names/all/the/way/down"
mkdir -p "$dir/pics.lbm" "$dir/$deep" "$WORK/d"
cp "$demo" "$dir/a.lbm"
cp "$demo" "$dir/b.lbm"
cp "$demo" "$dir/pics.lbm/inner.lbm"
cp "$demo" "$WORK/d/x.lbm"
cp "$demo" "$dir/$deep/pic.lbm"
passed=0

# The positions of the list's items and the buttons, from a first look.
session c "key L\nwait 1\n${corner}shot look.png\nkey Esc\nkey Q\n" --drive D="$WORK/d" k
a=$(where "$dir/look.png" a.lbm)
b=$(where "$dir/look.png" b.lbm)
pics=$(where "$dir/look.png" pics.lbm)
line=$(where "$dir/look.png" 'c:\')
drive_a=$(where "$dir/look.png" A:)
drive_d=$(where "$dir/look.png" D:)

# The directory: its info line, entered by two quick clicks, left by the directory line.
session c "key L\nwait 1\nclick $pics\n${corner}shot directory.png\nclick $pics\nclick $pics\nwait 1\n${corner}shot inside.png\nclick $line\nwait 1\n${corner}shot parent.png\nkey Esc\nkey Q\n" --drive D="$WORK/d" k
shows "directory info" "$dir/directory.png" "A:\nB:\nC:\nD:\nE:\nF:\nMavrin(.LBM)\nPCX\nbRUSh\ndIRECTORy\nc:\\\\\na.lbm\nb.lbm\ndeep\n[cANCEl]\n[oPEn]\n"
shows "inside" "$dir/inside.png" "A:\nB:\nC:\nD:\nE:\nF:\nMavrin(.LBM)\nPCX\nbRUSh\nc:\\\\pics.lbm\\\\\ninner.lbm\n[cANCEl]\n[oPEn]\n"
same_view "parent" k 640 480 "$dir/look.png" "$dir/parent.png"
cmp -s <(shown_top "$dir/look.png") <(shown_top "$dir/parent.png") || fail "the directory line did not go back"
passed=$((passed + 3))

# Esc after entering a directory: the next requester opens where the first one did.
session c "key L\nwait 1\nclick $pics\nclick $pics\nwait 1\nkey Esc\nwait 1\nkey L\nwait 1\n${corner}shot again.png\nkey Esc\nkey Q\n" --drive D="$WORK/d" k
cmp -s <(shown_top "$dir/look.png") <(shown_top "$dir/again.png") || fail "Esc left the requester's directory behind"
passed=$((passed + 1))

# Clicks that only highlight: two items, or one item twice 10 ticks apart. Then Esc.
session c "key L\nwait 1\nclick $a\nclick $b\nwait 1\n${corner}shot two.png\nclick $a\nwait 10\nclick $a\nwait 1\n${corner}shot slow.png\nkey Esc\nwait 1\n${corner}shot left.png\nkey Q\n" --drive D="$WORK/d" k
has_text "$dir/two.png" oPEn || fail "two items opened one"
has_text "$dir/slow.png" oPEn || fail "slow clicks opened"
passed=$((passed + 2))

# Backspace goes up too; a deep directory's line keeps its last directories.
# (-f takes the program into the deep directory.)
session c "key L\nwait 1\n${corner}shot deep.png\nkey Backspace\nwait 1\n${corner}shot up.png\nkey Esc\nkey Q\n" --drive D="$WORK/d" k -f "$deep/pic.lbm"
shown_top "$dir/deep.png" | grep -qx '\\names\\all\\the\\way\\down\\' ||
  fail "the deep directory's line reads '$(shown_top "$dir/deep.png" | grep down)'"
shown_top "$dir/up.png" | grep -qx '\\long\\names\\all\\the\\way\\' || fail "Backspace did not go up"
passed=$((passed + 2))

# Drives: A: answers with a critical error and changes nothing; D: lists its own files.
session c "key L\nwait 1\n${corner}shot before.png\nclick $drive_a\nwait 1\n${corner}shot drive_a.png\nclick $drive_d\nwait 1\n${corner}shot drive_d.png\nkey Esc\nkey Q\n" --drive D="$WORK/d" k
cmp -s "$dir/before.png" "$dir/drive_a.png" || fail "A: changed the requester"
shows "drive D:" "$dir/drive_d.png" "A:\nB:\nC:\nD:\nE:\nF:\nMavrin(.LBM)\nPCX\nbRUSh\nd:\\\\\nx.lbm\n[cANCEl]\n[oPEn]\n"
passed=$((passed + 2))

# Keys: Down to a.lbm, End to pics.lbm, Home to a.lbm, b to b.lbm; Enter opens b.lbm.
session c "key L\nwait 1\nkey Down\nkey End\nwait 1\n${corner}shot end.png\nkey Home\nkey b\nkey Enter\nwait 1\n${corner}shot opened.png\nkey Q\n" --drive D="$WORK/d" k
shows "End" "$dir/end.png" "A:\nB:\nC:\nD:\nE:\nF:\nMavrin(.LBM)\nPCX\nbRUSh\ndIRECTORy\nc:\\\\\na.lbm\nb.lbm\ndeep\n[cANCEl]\n[oPEn]\n"
session c "${corner}shot b.png\nkey Q\n" k -f b.lbm
same_view "Enter opened b.lbm" k 640 480 "$dir/b.png" "$dir/opened.png"
passed=$((passed + 2))

# A file that is no picture: highlighted, the load alert and a blank info line. A PCX
# file's line under the PCX button (PCX files have no thumbnail).
mkdir -p "$WORK/odd"
printf 'not a picture\n' >"$WORK/odd/bad.lbm"
make_pcx() {
  "$PYTHON" - "$1" <<'PY'
import sys
from PIL import Image
im = Image.new("P", (203, 121))
im.putpalette([v for i in range(256) for v in (i, 255 - i, i // 2)])
im.putdata([(x + y) % 256 for y in range(121) for x in range(203)])
im.save(sys.argv[1], format="PCX")
PY
}
make_pcx "$WORK/odd/pic.pcx"
session odd "key L\nwait 1\n${corner}shot look.png\nkey Esc\nkey Q\n" k
pcx=$(where "$WORK/odd/look.png" PCX)
session odd "key L\nwait 1\nkey Down\nwait 1\n${corner}shot alert.png\nkey Enter\nwait 1\n${corner}shot blank.png\nclick $pcx\nkey Down\nwait 1\n${corner}shot pcx.png\nkey Esc\nkey Q\n" k
shows "not a picture" "$WORK/odd/alert.png" "cAN't lOAd fILe:\nnOT aN IFF fILe.\n[OK]\n"
shows "blank line" "$WORK/odd/blank.png" "A:\nB:\nC:\nD:\nE:\nF:\nMavrin(.LBM)\nPCX\nbRUSh\nc:\\\\\n[cANCEl]\n[oPEn]\n"
shows "PCX line" "$WORK/odd/pcx.png" "A:\nB:\nC:\nD:\nE:\nF:\nMavrin(.LBM)\nPCX\nbRUSh\n203 x  121, 256 cOLORz\nc:\\\\\n[cANCEl]\n[oPEn]\n"
echo "$((passed + 3)) passed, 0 failed"
