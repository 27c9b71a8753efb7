#!/bin/bash
# The text screens of the format choice, run by the real program: every written line of
# the selection, card, VESA and warning screens against the texts in expected/, the
# highlight bars in shots, and the keys that move, choose and leave.
source "$(dirname "$0")/common.sh"
set -e
EXPECTED="$QP_SOURCE/tests/scenario/expected"
passed=0

# same_text FILE EXPECTED-NAME: a text save of the current session against expected/.
same_text() {
  cmp -s "$1" "$EXPECTED/$2" ||
    fail "$PWD/$1 differs from $2:$(diff "$EXPECTED/$2" "$1" | head -n 20)"
}

# bars SHOT EXPECTED: the highlight bars of a text-mode shot, "ROW:FIRST-LAST" a line.
bars() {
  local got
  got=$(bar_rows "$1")
  [ "$got" = "$2" ] || fail "$PWD/$1: highlight bars '$got', expected '$2'"
}

# No preferences: the selection screen with k highlighted; Space opens the card screen
# with card a highlighted, and Esc there comes back to the same selection screen.
session selection 'text sel.txt\nshot sel.png\nkey Space\ntext card.txt\nshot card.png
key Esc\ntext back.txt\nshot back.png\nkey Esc\n'
same_text sel.txt formats_selection.txt
bars sel.png "11:42-75"
same_text card.txt formats_card.txt
bars card.png "3:19-51"
same_text back.txt formats_selection.txt
bars back.png "11:42-75"
printed_nothing
passed=$((passed + 1))

# Keys without a meaning change nothing: letters after w, digits, function keys.
session ignored_keys 'key x\nkey 5\nkey F1\nkey Tab\ntext sel.txt\nshot sel.png\nkey Esc\n'
same_text sel.txt formats_selection.txt
bars sel.png "11:42-75"
passed=$((passed + 1))

# A monochrome display gets the same screen (in mode 7).
session monochrome 'text sel.txt\nshot sel.png\nkey Esc\n' --video hercules
same_text sel.txt formats_selection.txt
bars sel.png "11:42-75"
passed=$((passed + 1))

# A card letter chooses the card: the selection screen then names it. On the card screen
# Up or Left from a wraps to t, Right or Down from t to a, Enter chooses the highlighted
# card, and Esc keeps the card.
session card_letter 'key Space\nkey c\ntext sel.txt\nkey Space\nkey Up\nkey Up
shot card.png\nkey Left\nkey Right\nkey Left\nshot t.png\nkey Enter\ntext willow.txt
key Space\nkey Down\nkey Esc\ntext still.txt\nkey Esc\n'
same_text sel.txt formats_selection_card_c.txt
bars card.png "3:19-51"
bars t.png "22:19-51"
for text in willow.txt still.txt; do
  sed -n 11p $text | grep -q "^║  Willow: VGA-TV/Publisher's  " ||
    fail "card_letter: $text names '$(sed -n 11p $text)'"
done
passed=$((passed + 1))

# Up or Left from k ten times reaches a, once more wraps to w; Enter chooses the
# highlighted w, which the VESA BIOS shows at 1024 x 768.
session up_wraps "$(printf 'key Up\\nkey Left\\n%.0s' $(seq 5))shot a.png\nkey Up\nshot w.png
key Enter\nshot chosen.png\nkey Q\n"
bars a.png "1:42-75"
bars w.png "22:42-75"
[ "$(png_size chosen.png)" = "1024 768" ] || fail "Enter on w started $(png_size chosen.png)"
passed=$((passed + 1))

# Down and Right from k reach m; Down once more skips the unlisted n for o (Amstrad,
# which the VGA lacks: the warning names it); any other key goes back to the selection
# screen, and Esc leaves with status 0.
session down_skips_n 'key Down\nkey Right\nshot m.png\nkey Down\nshot o.png\nkey Enter
text warning.txt\nkey x\ntext sel.txt\nkey Esc\n' --video vga
bars m.png "13:42-75"
bars o.png "14:42-75"
same_text warning.txt formats_warning_amstrad.txt
same_text sel.txt formats_selection.txt
printed_nothing
passed=$((passed + 1))

# w without a VESA BIOS: the notice over the selection screen, with the choice marked on
# w's row; a key opens the card screen, Esc there returns to the selection screen, and
# Ctrl-C leaves like Esc.
session vesa_notice 'key w\ntext vesa.txt\nkey x\ntext card.txt\nkey Esc\ntext sel.txt
key Ctrl+c\n' --video vga
same_text vesa.txt formats_vesa_w.txt
same_text card.txt formats_card.txt
same_text sel.txt formats_selection.txt
printed_nothing
passed=$((passed + 1))

# k on an EGA: the warning naming VGA, which keys without a character code leave alone;
# Esc leaves with status 0 and prints nothing.
session warning_esc 'key F1\nkey Up\ntext warning.txt\nkey Esc\n' --video ega k
same_text warning.txt formats_warning_vga.txt
printed_nothing
passed=$((passed + 1))

# Typing n (upper case here) chooses the unlisted Tandy 640 x 200 format: the CGA lacks
# it, so the warning names TGA; going on, the mode set fails (its BIOS has no mode 0Eh),
# and the preferences written before the video failure remember format n (13).
session letter_n 'key N\ntext warning.txt\nkey Enter\n' --video cga
same_text warning.txt formats_warning_tga.txt
expected="Wrong video card, or card failed to initialize to the chosen screen format."
[ "$(cat "$WORK/stdout")" = "$expected" ] || fail "letter_n: printed '$(cat "$WORK/stdout")'"
prefs=$(find . -maxdepth 1 -iname quol-pnt)
[ -n "$prefs" ] || fail "letter_n: no preferences file"
[ "$(od -An -tu1 -j11 -N1 "$prefs" | tr -d ' ')" = 13 ] ||
  fail "letter_n: the format is not remembered"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
