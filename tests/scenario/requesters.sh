# Shared by the scenario tests that look at requesters (source after common.sh): reading a
# shot's requester texts back with the program's own font, and a script that looks at an
# alert, strikes Esc (which an information alert ignores) and then Enter.
REQUESTER_TEXT="$QP_SOURCE/tests/scenario/requester_text.py"
FONT_SOURCE="$QP_BUILD/generated/fonts/cp437_fonts.cpp"

# shown_text SHOT: the texts of the requester in the shot, a line each, buttons in [].
shown_text() {
  "$PYTHON" "$REQUESTER_TEXT" "$FONT_SOURCE" "$1"
}
# shown_top SHOT: the same of the requester on top, at the screen's centre, without the
# requesters under it.
shown_top() {
  "$PYTHON" "$REQUESTER_TEXT" "$FONT_SOURCE" "$1" --top
}

# The pointer goes to the bottom-right corner, off the requester; alert.png shows the
# alert, esc.png the screen after Esc, after.png the screen after Enter.
ALERT_SCRIPT='move 639 479\nwait 1\nshot alert.png\nkey Esc\nwait 1\nshot esc.png\nkey Enter\nwait 1\nshot after.png\nkey Q\n'
# The same screen without an alert, for after.png to be compared with.
PLAIN_SCRIPT='move 639 479\nwait 1\nshot after.png\nkey Q\n'

# check_alert NAME DIR EXPECTED: DIR's alert.png shows the EXPECTED lines (printf escapes)
# above [OK]; Esc left it as it was; after Enter the screen is DIR/../plain/after.png.
check_alert() {
  local name=$1 dir=$2 expected=$3
  printf "${expected}[OK]\n" >"$WORK/expected"
  shown_text "$dir/alert.png" >"$WORK/shown" 2>&1 ||
    fail "$name: no requester text: $(cat "$WORK/shown")"
  cmp -s "$WORK/shown" "$WORK/expected" ||
    fail "$name: shows '$(cat "$WORK/shown")', expected '$(cat "$WORK/expected")'"
  cmp -s "$dir/alert.png" "$dir/esc.png" || fail "$name: Esc changed the screen"
}

# A picture with more colours than the screen: the colour question is shot with the pointer
# in the corner (question.png), Enter loads, and with the pointer back at the centre of a
# 640 x 480 screen the picture is shot (shot.png).
COLOUR_QUESTION_SCRIPT='move 639 479\nwait 1\nshot question.png\nkey Enter\nmove 320 240\nwait 1\nshot shot.png\nkey Q\n'

# check_colour_question NAME SHOT: SHOT shows the colour question of a 256-colour picture.
check_colour_question() {
  printf 'pICTURe bEINg lOADEd hAs\n256 cOLORz.\n[cANCEl]\n[lOAd]\n' >"$WORK/expected"
  shown_top "$2" >"$WORK/shown" 2>&1 || fail "$1: no question: $(cat "$WORK/shown")"
  cmp -s "$WORK/shown" "$WORK/expected" ||
    fail "$1: the question shows '$(cat "$WORK/shown")', expected '$(cat "$WORK/expected")'"
}
