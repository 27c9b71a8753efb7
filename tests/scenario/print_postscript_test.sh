#!/bin/bash
# The 16-colour test picture printed through the PostScript module into a file (--lpt1),
# rendered with Ghostscript at the printer's 300 dots per inch: an 800-dot-wide print at
# the top left has exactly the dots of the program's dithering (its height, 600, follows
# from the picture's proportions on a screen of 5 : 6 pixels); landscape and a poster
# factor of 2 give the sizes of the print layout, the picture turned so that its top left
# corner lies at the bottom left, the poster on two strips of two pages each, and on
# continuous paper the job's page.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/printing.sh"
command -v gs >/dev/null || { echo "gs is not installed: skipped"; exit 77; }
passed=0

# gs_pages DIR: DIR/out.ps rendered at 300 dpi on letter paper, DIR/page-N.png.
gs_pages() {
  gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pnggray -r300 -sPAPERSIZE=letter \
    -sOutputFile="$WORK/$1/page-%d.png" "$WORK/$1/out.ps" 2>"$WORK/gs.err" ||
    fail "$1: gs: $(cat "$WORK/gs.err")"
}

# print_session DIR OPTIONS: the picture printed with the options (script lines) set.
print_session() {
  printer_files "$1"
  test_picture "$1"
  session "$1" "$(choose_printer G)${PRINT_ITEM}$2${OPT_PRINT}" --lpt1 out.ps -f pic.lbm h
  printed_nothing
  [ -s out.ps ] || fail "$1: nothing printed"
  gs_pages "$1"
}

# Portrait (the page, wider than tall, starts in landscape); the layout's margins are a
# quarter of an inch at the left and the top of the sheet.
print_session exact "${OPT_PORTRAIT}${OPT_TOP_LEFT}${OPT_DOTS}$(opt_width 800)$(opt_height 0)"
[ "$(ls page-*.png)" = page-1.png ] || fail "exact: pages $(ls page-*.png)"
"$PYTHON" "$PRINT_DOTS" render page-1.png 75 75 800 600 || fail "exact: the dots"
passed=$((passed + 1))

# Continuous paper: the program sends no eject, and the job's only page still comes out
# when the job ends, with the same dots.
print_session continuous "${OPT_CONTINUOUS}${OPT_PORTRAIT}${OPT_TOP_LEFT}${OPT_DOTS}$(opt_width 800)$(opt_height 0)"
[ "$(ls page-*.png 2>/dev/null)" = page-1.png ] || fail "continuous: pages '$(ls page-*.png 2>/dev/null)'"
"$PYTHON" "$PRINT_DOTS" render page-1.png 75 75 800 600 || fail "continuous: the dots"
passed=$((passed + 1))

# Landscape, automatic size, centred: the picture's 200 rows across the sheet's 2400
# dots would make it 3200 long, so it is fitted to the page's 3150 and 2363 across.
print_session landscape "${OPT_LANDSCAPE}"
[ "$(ls page-*.png)" = page-1.png ] || fail "landscape: pages $(ls page-*.png)"
[ "$("$PYTHON" "$PRINT_DOTS" bbox page-1.png)" = "91 75 2363 3150" ] ||
  fail "landscape: ink at $("$PYTHON" "$PRINT_DOTS" bbox page-1.png)"
# The picture's black top-left block (24 x 16 pixels) is at the bottom left.
"$PYTHON" - page-1.png <<'PY' || fail "landscape: the picture is not turned to the left"
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("L")
def dark(x0, y0, x1, y1):
    area = [im.getpixel((x, y)) for y in range(y0, y1, 3) for x in range(x0, x1, 3)]
    return sum(v < 128 for v in area) / len(area)
# 16 rows = 16 x 2363 / 200 dots across, 24 columns = 24 x 3150 / 320 dots up.
assert dark(91 + 20, 75 + 3150 - 220, 91 + 170, 75 + 3150 - 20) > 0.99, "bottom left"
assert dark(91 + 20, 75 + 20, 91 + 170, 75 + 220) < 0.99, "top left"
PY
passed=$((passed + 1))

# Poster 2, portrait: 4800 x 3600 over two strips of 2400; each strip centred on two
# sheets of 3150 rows, so the first sheet's print starts (6300 - 3600) / 2 rows down.
print_session poster "${OPT_PORTRAIT}$(opt_poster 2)"
[ "$(ls page-*.png | wc -l)" = 4 ] || fail "poster: pages $(ls page-*.png)"
expected=("75 1425 2400 1800" "75 75 2400 1800" "75 1425 2400 1800" "75 75 2400 1800")
for n in 1 2 3 4; do
  box=$("$PYTHON" "$PRINT_DOTS" bbox page-$n.png)
  [ "$box" = "${expected[n - 1]}" ] || fail "poster: page $n inked at $box, expected ${expected[n - 1]}"
done
passed=$((passed + 1))

echo "$passed passed, 0 failed"
