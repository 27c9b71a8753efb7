# Shared by the printing scenario tests (source after common.sh): the printer files in a
# session's directory, the test picture, and the menu items and requester places of
# format h (VGA 320 x 200 in 16 colours, pixels 5 wide to 6 high), where they all run.
PRINT_DOTS="$QP_SOURCE/tests/scenario/print_dots.py"
source "$QP_SOURCE/tests/scenario/requesters.sh"

# printer_files DIR: the build's printer files in DIR, the program's home directory.
printer_files() {
  mkdir -p "$WORK/$1"
  cp "$QP_BUILD"/data/PRLIST.PSF "$QP_BUILD"/data/PRDRIVER.PSF "$QP_BUILD"/data/PRINTER?.BIN "$WORK/$1/"
}

# test_picture DIR: DIR/pic.lbm, 320 x 200 in 16 colours (components multiples of 4, so
# that the palette hardware keeps them), with a black frame and a black block at the top
# left corner, and DIR/pic.ppm with the same pixels as indices in the red component.
test_picture() {
  command -v ppmtoilbm >/dev/null || { echo "ppmtoilbm is not installed: skipped"; exit 77; }
  "$PYTHON" "$PRINT_DOTS" picture "$WORK/$1"
  ppmtoilbm -maxplanes 4 -map "$WORK/$1/map.ppm" "$WORK/$1/colours.ppm" >"$WORK/$1/pic.lbm" \
    2>"$WORK/ppmtoilbm" || fail "ppmtoilbm: $(cat "$WORK/ppmtoilbm")"
}

# Menu items of the pICt menu in h (its title at x 10-40, items 12 pixels high).
CHOOSE_PRINTER='move 20 4\ndown\nwait 1\nmove 40 137\nwait 1\nup\nwait 2\n'
PRINT_ITEM='move 20 4\ndown\nwait 1\nmove 40 149\nwait 1\nup\nwait 2\n'
# The printer-choice requester: a printer by its first letter, then OK.
choose_printer() { echo "${CHOOSE_PRINTER}key $1\nwait 1\nkey Enter\nwait 1\n"; }
PORT_2='click 128 125\nwait 1\n'
NETWORK='click 80 135\nwait 1\n'
PAPER_A4='click 220 140\nwait 1\n'
# The print options requester.
OPT_CONTINUOUS='click 80 40\nwait 1\n'
OPT_CORRECTION='click 80 50\nwait 1\n'
OPT_PORTRAIT='click 70 60\nwait 1\n'
OPT_LANDSCAPE='click 70 70\nwait 1\n'
OPT_TOP_LEFT='click 70 90\nwait 1\n'
OPT_DOTS='click 230 80\nwait 1\n'
OPT_DONT_PRINT='click 70 183\nwait 1\n'
# type_into X Y TEXT: the field at (X, Y) emptied and TEXT typed.
type_into() {
  echo "click $1 $2\nwait 1\nkey End\n$(printf 'key Backspace\\n%.0s' 1 2 3 4 5 6)type $3\nwait 1\n"
}
opt_width() { type_into 245 92 "$1"; }
opt_height() { type_into 250 105 "$1"; }
opt_copies() { type_into 90 102 "$1"; }
opt_poster() { type_into 152 115 "$1"; }
# pRINt (Enter, the default button), then time for the job to end.
OPT_PRINT='key Enter\nwait 40\n'
