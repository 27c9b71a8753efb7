#!/bin/bash
# The picture menu's file commands and keys in the real program, their questions read back
# from the shots: Quit's SAVe saves a named picture and quits, opens the save requester for
# one never saved (saving and quitting, or staying when cancelled); o and i step through a
# numbered sequence (loading the next frame, asking once to add frames, saving a changed
# frame first, doing nothing at 99 or without two digits); the Delete items list one kind
# of file and ask before deleting; New asks about changes and clears the page to the last
# colour, and asks about a changed spare page too; a save redraws the information bar with the new name; Revert tells when it has nothing to do and otherwise asks and reloads the file;
# brushes load and save through their own requesters.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/requesters.sh"
source "$(dirname "$0")/files.sh"
set -e

passed=0

# pictures DIR NAME...: different pictures of 640 x 480 in 16 colours under the names.
pictures() {
  local dir=$1 n=0
  shift
  mkdir -p "$dir"
  for name in "$@"; do
    make_picture "$WORK/made" $((600 + n)) 480 16
    cp "$WORK/made/pic.lbm" "$dir/$name"
    n=$((n + 1))
  done
}

# Quit's SAVe: a named picture is saved and the program ends (the shot after never comes).
pictures "$WORK/quit_named" cat.lbm
cp "$WORK/quit_named/cat.lbm" "$WORK/old.lbm"
session quit_named "${stroke}key Q\nwait 1\n${corner}shot question.png\nkey s\nwait 1\nshot after.png\n" k -f cat.lbm
shows "quit" "$WORK/quit_named/question.png" 'sAVe cHANGEs To pICTURe "cat.lbm"\nbEFORe qUITTINg?\n[dISCARd]\n[cANCEl]\n[SAVe]\n'
[ ! -f "$WORK/quit_named/after.png" ] || fail "quit_named: the program did not end"
cmp -s "$WORK/quit_named/cat.lbm" "$WORK/old.lbm" && fail "quit_named: cat.lbm was not saved"
cmp -s "$WORK/quit_named/old_bkup.lbm" "$WORK/old.lbm" || fail "quit_named: no backup"
passed=$((passed + 1))

# Never saved: SAVe opens the save requester; a name and Enter save and end the run.
session quit_new "${stroke}key Q\nwait 1\nkey s\nwait 1\n${corner}shot requester.png\ntype new\nkey Enter\nwait 1\nshot after.png\n" k
has_text "$WORK/quit_new/requester.png" SAVe ||
  fail "quit_new: SAVe opened no save requester"
[ -f "$WORK/quit_new/new.lbm" ] && [ ! -f "$WORK/quit_new/after.png" ] || fail "quit_new: not saved and ended"
passed=$((passed + 1))

# Cancelled there, the program stays; dISCARd ends it.
session quit_cancel "${stroke}key Q\nwait 1\nkey s\nwait 1\nkey Esc\nwait 1\nshot stayed.png\nkey Q\nwait 1\nkey d\nwait 1\nshot after.png\n" k
[ -f "$WORK/quit_cancel/stayed.png" ] && [ ! -f "$WORK/quit_cancel/after.png" ] ||
  fail "quit_cancel: cancelling the save did not keep the program, or dISCARd did not end it"
[ -z "$(ls "$WORK/quit_cancel" | grep -v png)" ] || fail "quit_cancel: saved $(ls "$WORK/quit_cancel")"
passed=$((passed + 1))

# A numbered sequence.
pictures "$WORK/frames" pic07.lbm pic08.lbm
session frames "${corner}shot pic08.png\nkey Q\n" k -f pic08.lbm
session frames "key o\nwait 1\n${corner}shot next.png\nkey o\nwait 1\n${corner}shot add.png\nkey Enter\nwait 1\nkey o\nwait 1\n${corner}shot no_question.png\nkey i\nwait 1\n${corner}shot back.png\nkey Q\n" k -f pic07.lbm
same_view "o loads pic08.lbm" k 640 480 "$WORK/frames/pic08.png" "$WORK/frames/next.png"
shows "no frame 09" "$WORK/frames/add.png" 'Add additional frames\nto the sequence?\n[cANCEl]\n[OK]\n'
same_view "asked only once" k 640 480 "$WORK/frames/next.png" "$WORK/frames/no_question.png"
same_view "i loads pic09.lbm" k 640 480 "$WORK/frames/next.png" "$WORK/frames/back.png"
[ -f "$WORK/frames/pic09.lbm" ] && [ -f "$WORK/frames/pic10.lbm" ] ||
  fail "frames: the new frames were not saved: $(ls "$WORK/frames")"
cmp -s "$WORK/frames/pic09.lbm" "$WORK/frames/pic10.lbm" || fail "frames: 09 and 10 are not the frame"
passed=$((passed + 4))
for name in pic99.lbm pic1.lbm; do
  pictures "$WORK/still_$name" "$name" pic100.lbm pic2.lbm
  session "still_$name" "${corner}shot before.png\nkey o\nwait 1\n${corner}shot after.png\nkey Q\n" k -f "$name"
  cmp -s "$WORK/still_$name/before.png" "$WORK/still_$name/after.png" || fail "o moved from $name"
  passed=$((passed + 1))
done

# Delete: the picture files only, the question, cANCEl keeps the file, OK deletes it.
mkdir -p "$WORK/delete/box.lbm"
pictures "$WORK/delete" a.lbm b.lbm
cp "$WORK/delete/a.lbm" "$WORK/delete/c.pcx"
delete_picture=$(menu k 640 2 8 2)
session delete "${delete_picture}wait 1\n${corner}shot list.png\ntype b\nkey Enter\nwait 1\nshot question.png\nkey Esc\nwait 1\nkey Enter\nwait 1\nkey Enter\nwait 1\nshot deleted.png\nkey Esc\nwait 1\n$(menu k 640 2 8 5)wait 1\n${corner}shot pcx.png\nkey Esc\nkey Q\n" k
shows "delete question" "$WORK/delete/question.png" 'Permanently delete from your disk\nthe file "b.lbm"?\n[cANCEl]\n[OK]\n'
shows "delete list" "$WORK/delete/list.png" "a.lbm\nb.lbm\n[cANCEl]\n[OK]\n"
shows "delete PCX list" "$WORK/delete/pcx.png" "c.pcx\n[cANCEl]\n[OK]\n"
[ -f "$WORK/delete/a.lbm" ] && [ ! -e "$WORK/delete/b.lbm" ] && [ -d "$WORK/delete/box.lbm" ] && [ -f "$WORK/delete/c.pcx" ] ||
  fail "delete: left $(ls "$WORK/delete")"
passed=$((passed + 1))

# New: the question about the changes; discarded, the page is the last colour.
session new "${stroke}$(menu k 640 2 1)wait 1\n${corner}shot question.png\nkey d\nwait 1\n${corner}shot new.png\nkey Q\n" k
shows "new" "$WORK/new/question.png" 'sAVe cHANGEs To pICTURe "fROMQUOl"\nbEFORe cREATINg nEw pICTURe?\n[dISCARd]\n[cANCEl]\n[SAVe]\n'
"$PYTHON" -c '
import sys
from PIL import Image
sys.path.insert(0, sys.argv[2])
from main_screen import Layout
x, y, w, h = Layout("k", 640, 480, 16).view
c = Image.open(sys.argv[1]).convert("RGB").crop((x, y, x + w, y + h)).getcolors()
sys.exit(None if c == [(w * h, (255, 255, 255))] else f"colours {c[:4]}, expected only white")
' "$WORK/new/new.png" "$QP_SOURCE/tests/scenario" || fail "new: the page is not cleared to the last colour"
passed=$((passed + 1))

# New with a changed spare page: the spare is shown and asked about (the page itself has
# no changes); cANCEl brings the page back as it was, dISCARd goes on and clears the page.
pictures "$WORK/new_spare" cat.lbm
new_item=$(menu k 640 2 1)
session new_spare "${corner}shot start.png\nkey j\nwait 1\n${stroke}key j\nwait 1\n${new_item}wait 1\n${corner}shot question.png\nkey Esc\nwait 1\n${corner}shot kept.png\n${new_item}wait 1\nkey d\nwait 1\n${corner}shot new.png\nkey Q\nwait 1\nkey d\n" k -f cat.lbm
shows "new spare" "$WORK/new_spare/question.png" 'sAVe cHANGEs To pICTURe "fROMQUOl"\nbEFORe cREATINg nEw pICTURe?\n[dISCARd]\n[cANCEl]\n[SAVe]\n'
same_view "new spare cancelled" k 640 480 "$WORK/new_spare/start.png" "$WORK/new_spare/kept.png"
! cmp -s "$WORK/new_spare/start.png" "$WORK/new_spare/new.png" || fail "new_spare: dISCARd did not clear the page"
passed=$((passed + 1))

# The information bar (F9) shows the picture's name: a save under a new name redraws it,
# as a load of that file shows it (the bar left of the palette panel and the pointer).
bar_of() { "$PYTHON" -c 'import sys; from PIL import Image; sys.stdout.buffer.write(Image.open(sys.argv[1]).convert("RGB").crop((0, 464, 400, 480)).tobytes())' "$1"; }
session bar_save "key F9\nwait 1\n${corner}shot before.png\nkey S\nwait 1\ntype cat\nkey Enter\nwait 1\n${corner}shot saved.png\nkey Q\n" k
[ -f "$WORK/bar_save/cat.lbm" ] || fail "bar_save: cat.lbm was not saved"
session bar_save "key F9\nwait 1\n${corner}shot loaded.png\nkey Q\n" k -f cat.lbm
cmp -s <(bar_of "$WORK/bar_save/saved.png") <(bar_of "$WORK/bar_save/loaded.png") ||
  fail "bar_save: the bar after the save is not the bar that shows cat.lbm"
! cmp -s <(bar_of "$WORK/bar_save/before.png") <(bar_of "$WORK/bar_save/saved.png") ||
  fail "bar_save: the bar still shows the old name"
passed=$((passed + 1))

# Revert.
revert=$(menu k 640 2 2)
pictures "$WORK/revert" cat.lbm
session revert "${corner}shot start.png\n${revert}wait 1\n${corner}shot unchanged.png\nkey Enter\nwait 1\n${stroke}${revert}wait 1\n${corner}shot question.png\nkey Enter\nwait 1\n${corner}shot reverted.png\nkey Q\n" k -f cat.lbm
shows "revert unchanged" "$WORK/revert/unchanged.png" 'rEVERt hAs nO eFFeCt, sINCe\nno changes have been made to picture\n"cat.lbm" since the last Save.\n[OK]\n'
shows "revert" "$WORK/revert/question.png" 'Revert to last saved version\noF pICTURe "cat.lbm"?\n[cANCEl]\n[OK]\n'
same_view "reverted" k 640 480 "$WORK/revert/start.png" "$WORK/revert/reverted.png"
session never "${revert}wait 1\n${corner}shot never.png\nkey Enter\nkey Q\n" k
shows "revert never saved" "$WORK/never/never.png" 'rEVERt hAs nO eFFeCt, sINCe\nthis Picture has never been Saved.\n[OK]\n'
passed=$((passed + 3))
# Brushes: saving needs a custom brush; one loaded through the brush requester (its own
# format buttons) is saved again under the brush file name.
mkdir -p "$WORK/brush"
make_picture "$WORK/made" 40 30 16
cp "$WORK/made/pic.lbm" "$WORK/brush/stamp.bbm"
session brush "$(menu k 640 3 11)wait 1\n${corner}shot none.png\nkey Enter\nwait 1\n$(menu k 640 3 10)wait 1\n${corner}shot load.png\ntype s\nkey Enter\nwait 1\n$(menu k 640 3 11)wait 1\nkey Enter\nwait 1\nkey Q\n" k
shows "no brush" "$WORK/brush/none.png" "Must have custom brush.\n[OK]\n"
shows "brush requester" "$WORK/brush/load.png" "A:\nB:\nC:\nD:\nE:\nF:\nMavrin(.BBM)\nPCC\nc:\\\\\nstamp.bbm\n[cANCEl]\n[oPEn]\n"
"$PYTHON" - "$WORK/brush/fromquol.bbm" <<'PY' || fail "brush: fromquol.bbm is not the brush"
import struct, sys
data = open(sys.argv[1], "rb").read()
at, chunks = 12, {}
while at + 8 <= len(data):
    size = struct.unpack_from(">I", data, at + 4)[0]
    chunks[data[at:at + 4]] = data[at + 8:at + 8 + size]
    at += 8 + size + (size & 1)
w, h = struct.unpack_from(">HH", chunks[b"BMHD"])
sys.exit(None if (w, h) == (40, 30) and struct.unpack(">hh", chunks[b"GRAB"]) == (20, 15)
         else f"{w} x {h}, GRAB {chunks.get(b'GRAB')}")
PY
passed=$((passed + 3))
echo "$passed passed, 0 failed"
