#!/bin/bash
# The spare page through the real program, in each of its homes, which the memory sizes
# choose: a 640 x 200 picture in 2 colours (16000 bytes) gets a conventional raster, one of
# 640 x 480 in 256 colours goes beside the page in expanded memory, and one in 16 colours
# without expanded memory (153,600 bytes) to a file. j shows the
# spare and j again the picture exactly; a drawing on the spare stays there; J over a
# changed spare asks first, and declining keeps the drawing; Q with a changed spare shows
# it and asks about it. Nothing is printed, and no spare file is left behind.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/requesters.sh"
set -e
PROGRAM="$QP_BUILD/quolpaint"
SPARE_FILE='zu_spare.$$$'

# Every shot is taken with the pointer over the toolbox, where no brush follows it.
at_rest='move 630 190\nwait 1\n'
script="${at_rest}shot picture.png\nkey j\n${at_rest}shot spare.png\n"
script+="drag 40 40 150 120\n${at_rest}shot drawn.png\nkey j\n${at_rest}shot back.png\n"
script+="key j\n${at_rest}shot again.png\nkey j\n${at_rest}"
script+="key J\n${at_rest}shot ask.png\nkey Esc\n${at_rest}key j\n${at_rest}shot kept.png\n"
script+="key Q\n${at_rest}shot quit.png\nkey d\n${at_rest}shot after.png\n"

same() {
  cmp -s "$1" "$2" || fail "$name: $1 differs from $2"
}

passed=0
# The requester reader starts at the screen's middle row, which on a 200-line screen runs
# through the question's text: there the question is seen as a change of the screen only.
while read -r name width height colours args; do
  make_picture "$WORK/$name" "$width" "$height" "$colours"
  session "$name" "$script" $args -f pic.lbm
  printed_nothing
  same picture.png back.png
  same drawn.png again.png
  same drawn.png kept.png
  cmp -s picture.png spare.png && fail "$name: j did not show the spare"
  cmp -s spare.png drawn.png && fail "$name: the drawing did not show"
  if [ "$height" -ge 480 ]; then
    # The texts; whether a line reads as a button depends on the picture around it.
    [ "$(shown_text ask.png | tr -d '[]')" = "$(printf 'Spare page has unsaved changes.\nCopy over the spare page?\ncANCEl\nOK')" ] ||
      fail "$name: J asked '$(shown_text ask.png)'"
    shown_text quit.png | grep -q '^sAVe cHANGEs To pICTURe "fROMQUOl"$' ||
      fail "$name: Q asked '$(shown_text quit.png)'"
  else
    cmp -s ask.png picture.png && fail "$name: J asked nothing"
    cmp -s quit.png drawn.png && fail "$name: Q asked nothing"
  fi
  [ ! -e after.png ] || fail "$name: d did not end the run"
  [ ! -e "$SPARE_FILE" ] || fail "$name: the spare file was left behind"
  passed=$((passed + 1))
done <<'CASES'
conventional 640 200 2 b
expanded_memory 640 480 256 q
disk 640 480 16 --ems-kb 0 k
CASES
echo "$passed passed, 0 failed"
