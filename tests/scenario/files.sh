# Shared by the scenario tests of the file commands (source after common.sh and
# requesters.sh): menu items and requester gadgets as script lines, page views compared.
FILES_CHECK="$QP_SOURCE/tests/scenario/files_check.py"
# In a 640 x 480 format: the pointer to the corner, off the page view and the requesters
# (over the palette panel), and a stroke of the freehand tool across the page view.
corner='move 639 479\nwait 1\n'
stroke='drag 20 40 300 200\n'

# menu LETTER WIDTH TITLE ITEM [SUB]: script lines (printf escapes) choosing a menu item.
menu() {
  "$PYTHON" "$FILES_CHECK" menu "$@"
}

# where SHOT TEXT: "X Y" of a text of the requester on top in SHOT; fails without it.
where() {
  "$PYTHON" "$REQUESTER_TEXT" "$FONT_SOURCE" "$1" --top --where "$2" || fail "$1: no '$2' to click"
}

# has_text SHOT TEXT: the requester on top in SHOT shows TEXT.
has_text() {
  "$PYTHON" "$REQUESTER_TEXT" "$FONT_SOURCE" "$1" --top --where "$2" >/dev/null
}

# same_view NAME LETTER W H A B: the page views of shots A and B are the same.
same_view() {
  local message
  message=$("$PYTHON" "$FILES_CHECK" same-view "$2" "$3" "$4" "$5" "$6" 2>&1) || fail "$1: $message"
}

# decoded NAME LETTER W H SHOT IMAGE PW PH: IMAGE (or pillow:FILE) shows what SHOT's page
# view shows at the picture's place.
decoded() {
  local message
  message=$("$PYTHON" "$FILES_CHECK" decoded "$2" "$3" "$4" "$5" "$6" "$7" "$8" 2>&1) || fail "$1: $message"
}

# shows NAME SHOT EXPECTED: the requester on top in SHOT reads EXPECTED (printf escapes).
shows() {
  printf "$3" >"$WORK/expected"
  shown_top "$2" >"$WORK/shown" 2>&1 || true
  cmp -s "$WORK/shown" "$WORK/expected" ||
    fail "$1: $(basename "$2") shows '$(cat "$WORK/shown")', expected '$(cat "$WORK/expected")'"
}
