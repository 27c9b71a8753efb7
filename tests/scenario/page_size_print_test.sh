#!/bin/bash
# The page size requester's printed-page choices in format h (320 x 200, pixels 5 wide to
# 6 high): without a chosen printer pAGe sIZe first says "You must first choose" / "a
# printer." and opens the printer-choice requester, and cancelling it opens nothing more;
# with Generic PostScript (300 dpi, a letter sheet printing 2400 x 3150 dots) chosen there,
# the requester opens with "fULl pAGe ( 7.98 x 10.48)" in inches; fULl pAGe gives the
# screen's width, 320 x 346 (40 and 33 pixels per inch); fULl pAGe aT pRINTHa rESOLUTIOn
# gives 2400 x 3150, which OK makes the page size, as the requester shows when opened again;
# the resize gives the custom brush back.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/printing.sh"

PAGE_SIZE='move 20 4\ndown\nwait 1\nmove 40 125\nwait 1\nup\nwait 2\n'
OFF='move 319 199\nwait 1\n'
FULL_PAGE='click 30 87\nwait 1\n'
AT_PRINTER='click 30 98\nwait 1\n'
# The text cursor covers a field's last character: the fields are shot with the cursor in
# one and then in the other.
fields() { echo "key Tab\n${OFF}shot $1_a.png\nkey Tab\n${OFF}shot $1_b.png\n"; }

# shows DIR SHOT TEXT: the requester in SHOT has the line TEXT.
shows() {
  shown_text "$WORK/$1/$2" >"$WORK/shown" 2>&1 || fail "$1/$2: no requester text: $(cat "$WORK/shown")"
  grep -qxF -- "$3" "$WORK/shown" || fail "$1/$2: shows '$(tr '\n' '|' <"$WORK/shown")', not '$3'"
}
# field DIR NAME WIDTH HEIGHT: the width and height fields read whole in one of the two
# shots NAME_a.png and NAME_b.png.
field() {
  local shot found="" label value
  for shot in a b; do
    shown_text "$WORK/$1/$2_$shot.png" >"$WORK/shown_$shot" 2>&1 || fail "$1/$2_$shot.png: no requester text"
  done
  for label in "wIDTh:=$3" "hEIGHt:=$4"; do
    value=${label#*=}
    label=${label%%=*}
    grep -qxF -A1 -- "$label" "$WORK/shown_a" "$WORK/shown_b" || fail "$1/$2: no $label"
    found=$(grep -hxF -A1 -- "$label" "$WORK/shown_a" "$WORK/shown_b" | grep -cxF -- "$value" || true)
    [ "$found" -ge 1 ] || fail "$1/$2: $label is not $value: $(cat "$WORK/shown_a" "$WORK/shown_b" | tr '\n' '|')"
  done
}

printer_files none
session none "${PAGE_SIZE}${OFF}shot alert.png\nkey Enter\nwait 1\n${OFF}shot chooser.png\nkey Esc\nwait 1\n${OFF}shot after.png\nkey Q\n" h
printed_nothing
shows none alert.png "You must first choose"
shows none alert.png "a printer."
shows none chooser.png "Generic PostScript"
[ -z "$(shown_text after.png 2>/dev/null)" ] || fail "after the printer-choice requester was cancelled a requester is open"

printer_files chosen
script="${PAGE_SIZE}${OFF}key Enter\nwait 1\nkey G\nwait 1\nkey Enter\nwait 1\n${OFF}shot opened.png\n"
script+="${FULL_PAGE}$(fields full)${AT_PRINTER}$(fields printer)key Enter\nwait 1\n"
script+="${PAGE_SIZE}$(fields again)key Esc\nwait 1\nkey Q\nwait 1\nkey d\nwait 1\n"
session chosen "$script" h
printed_nothing
shows chosen opened.png "fULl pAGe ( 7.98 x 10.48)"
shows chosen opened.png "iNCHEz"
field chosen full 320 346
field chosen printer 2400 3150
field chosen again 2400 3150
# A custom brush is given back by the resize: afterwards B (restore the custom brush) has
# none to bring back ("cREATe a cUSTOm bRUSh."), and the ghost under the pointer is the
# built-in brush's few pixels, not the picked-up block of 61 x 51.
printer_files brush
script="drag 20 30 60 60\nkey b\nwait 1\ndrag 10 20 70 70\nwait 1\n${PAGE_SIZE}${OFF}key Enter\nwait 1\n"
script+="key G\nwait 1\nkey Enter\nwait 1\n${AT_PRINTER}key Enter\nwait 1\n"
script+="move 150 100\nwait 1\nkey B\nwait 1\n${OFF}shot restore.png\nkey Enter\nwait 1\nmove 150 100\nwait 1\nshot ghost.png\nmove 150 190\nwait 1\nshot plain.png\nkey Q\nwait 1\nkey d\nwait 1\n"
session brush "$script" h
printed_nothing
shows brush restore.png "cREATe a cUSTOm bRUSh."
"$PYTHON" - <<'PY' || fail "after the resize the custom brush is still there"
from PIL import Image, ImageChops
ghost, plain = (Image.open(n).convert("RGB").load() for n in ("ghost.png", "plain.png"))
near = lambda x, y: 145 <= x < 166 and 95 <= y < 116
pointer = lambda x, y: 150 <= x < 166 and 190 <= y < 206
assert not any(ghost[x, y] != plain[x, y] and not near(x, y) and not pointer(x, y)
               for y in range(12, 200) for x in range(296))
PY
echo "3 passed, 0 failed"
