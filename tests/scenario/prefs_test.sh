#!/bin/bash
# The preferences file "quol-pnt" end to end: the real program, headless, in a fresh
# directory that is drive C:, the start and the home directory. Which runs write it, what
# the 324 bytes hold, which files the next run accepts (the highlighted format tells), and
# where a home-directory argument puts it. DOS creates names in lower case on the host and
# finds them in any case, so the file is looked for without regard to case.
source "$(dirname "$0")/common.sh"
set -e
passed=0

# Every run here prints nothing.
quiet_session() {
  session "$@"
  printed_nothing
}

# The preferences files in DIR (any letter case), one a line.
prefs_in() {
  find "$WORK/$1" -maxdepth 1 -iname quol-pnt
}

# the_prefs DIR: the one preferences file in DIR; fails when there is none or several.
the_prefs() {
  local files
  files=$(prefs_in "$1")
  [ -n "$files" ] || fail "$1: no preferences file"
  [ "$(echo "$files" | wc -l)" -eq 1 ] || fail "$1: several preferences files: $files"
  echo "$files"
}

# check_record FILE FORMAT CARD: 324 bytes, version 16, the format and card given and every
# other field that has a default at its default; no printer block.
check_record() {
  "$PYTHON" - "$@" <<'PY' || fail "$1: not the expected preferences record"
import struct, sys
data = open(sys.argv[1], "rb").read()
fmt, card = int(sys.argv[2]), int(sys.argv[3])
assert len(data) == 324, f"{len(data)} bytes"
# The spare page: keep a quarter screen free (on), the file on the start-up drive (-1).
expect = {0: ("<h", 16), 2: ("<h", 1), 4: ("<h", -1), 11: ("B", fmt), 12: ("B", card),
          17: ("B", 1), 18: ("B", 1), 30: ("<i", 0x88000), 34: ("<i", 0xB0000)}
for at in (6, 7, 8, 9, 10, 13, 14, 15, 16, 19, 20, 21, 22, 23):
    expect[at] = ("B", 0)
for at in (24, 26, 28):
    expect[at] = ("<h", 0)
for at, (form, value) in sorted(expect.items()):
    got = struct.unpack_from(form, data, at)[0]
    assert got == value, f"byte {at}: {got}, expected {value}"
assert data[68:] == bytes(256), "a printer block although no printer was chosen"
PY
}

# highlighted DIR ROW PROGRAM-ARGS...: a run without a format letter shows the selection
# screen with the bar on ROW (k: 11, c: 3), and Esc leaves.
highlighted() {
  local dir=$1 row=$2
  shift 2
  quiet_session "$dir" 'shot selection.png\nkey Esc\n' "$@"
  local got
  got=$(bar_rows selection.png)
  [ "$got" = "$row:42-75" ] || fail "$dir: highlight '$got', expected row $row"
}

# Starting in k, the default, changes nothing: no file.
quiet_session start_k 'key Q\n' k
[ -z "$(prefs_in start_k)" ] || fail "start_k: a run in k wrote $(prefs_in start_k)"
passed=$((passed + 1))

# Choosing c on the selection screen writes the file; it holds c and the defaults, and the
# next run highlights c.
quiet_session chose_c 'key c\nkey Q\n'
check_record "$(the_prefs chose_c)" 2 0
REMEMBERS_C=$(the_prefs chose_c)
highlighted chose_c 3
passed=$((passed + 1))

# The file is written as soon as the mouse is set up: a run that ends (power off) right
# after the choice remembers it too. Without a mouse driver the run ends before that.
quiet_session chose_c_then_end 'key c\nend\n'
check_record "$(the_prefs chose_c_then_end)" 2 0
session chose_c_no_mouse 'key c\nend\n' --no-mouse
[ "$(cat "$WORK/stdout")" = "Did not find a mouse driver." ] ||
  fail "chose_c_no_mouse: printed '$(cat "$WORK/stdout")'"
[ -z "$(prefs_in chose_c_no_mouse)" ] || fail "chose_c_no_mouse: wrote $(prefs_in chose_c_no_mouse)"
passed=$((passed + 1))

# derived KEEP [AT VALUE]...: ./quol-pnt from the first KEEP bytes of the file that
# remembers c, with each byte AT set to its VALUE.
derived() {
  "$PYTHON" - "$REMEMBERS_C" "$@" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read(int(sys.argv[2])))
for at, value in zip(sys.argv[3::2], sys.argv[4::2]):
    data[int(at)] = int(value)
open("quol-pnt", "wb").write(data)
PY
}

# Files the next run reads, how each is made, and the row the next run highlights.
while read -r name row make; do
  mkdir -p "$WORK/$name"
  (cd "$WORK/$name" && eval "$make")
  highlighted "$name" "$row"
  passed=$((passed + 1))
done <<'FILES'
version_17        11 derived 324 0 17
record_only       3  derived 68
record_no_block   11 derived 68 20 1
short_record      11 derived 67
empty             11 derived 0
upper_case_name   3  cp "$REMEMBERS_C" QUOL-PNT
FILES

# Starting in k where the file remembers c rewrites that file (whatever its case) to k.
for name in chose_c upper_case_name; do
  quiet_session "$name" 'key Q\n' k
  check_record "$(the_prefs "$name")" 10 0
  passed=$((passed + 1))
done

# A file's spare-page drive is kept when the file is rewritten (here: it remembers k, the
# run is in c); its flag is not taken, so the rewritten file has it on again.
mkdir -p "$WORK/spare_fields"
(cd "$WORK/spare_fields" && derived 324 2 0 4 3 5 0)
quiet_session spare_fields 'key Q\n' c
spare=$(od -An -tx1 -j2 -N4 "$(the_prefs spare_fields)" | tr -d ' ')
[ "$spare" = "01000300" ] || fail "spare_fields: bytes 2-5 are $spare, expected 01000300"
passed=$((passed + 1))

# A card chosen on the card screen is remembered and named on the next selection screen.
quiet_session card_e 'key Space\nkey e\nkey c\nkey Q\n'
check_record "$(the_prefs card_e)" 2 4
quiet_session card_e 'text selection.txt\nkey Esc\n'
sed -n 11p selection.txt | grep -q '^║  ATI: VGA Wonder  ' ||
  fail "card_e: the card line is '$(sed -n 11p selection.txt)'"
passed=$((passed + 1))

# A home-directory argument puts the file there and reads it from there: the second run
# in k changes the c that the home's file remembers. A home that does not exist falls
# back to the start directory.
mkdir -p "$WORK/home_arg/sub"
quiet_session home_arg 'key Q\n' c sub
[ -z "$(prefs_in home_arg)" ] || fail "home_arg: the file went to the start directory"
check_record "$(the_prefs home_arg/sub)" 2 0
quiet_session home_arg 'key Q\n' k '\sub'
check_record "$(the_prefs home_arg/sub)" 10 0
quiet_session home_missing 'key Q\n' c nosuch
check_record "$(the_prefs home_missing)" 2 0
passed=$((passed + 1))

echo "$passed passed, 0 failed"
