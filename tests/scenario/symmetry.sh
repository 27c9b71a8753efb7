# Shared by the symmetry and grid scenario tests (source after common.sh and
# requesters.sh): the places of screen format k, the requester texts' places and the
# symmetry requester's cyclic kind.

# The grid icon (12), the symmetry icon (17) and the page view of k, as shell variables.
k_layout() {
  "$PYTHON" -c 'import sys; sys.path.insert(0, sys.argv[1]); from main_screen import Layout; l = Layout("k", 640, 480, 16); print(*l.icon_centre(12), *l.icon_centre(17), *l.view)' \
    "$QP_SOURCE/tests/scenario"
}
read -r grid_x grid_y icon_x icon_y view_x view_y view_w view_h <<<"$(k_layout)"

# text_at SHOT TEXT: the screen point "x y" in the middle of the requester's TEXT (buttons
# in brackets).
text_at() {
  "$PYTHON" "$REQUESTER_TEXT" "$FONT_SOURCE" "$1" --at | awk -F '\t' -v t="$2" '$1 == t { print $2 }'
}

# Script lines opening "sYMMETRy oPTIONz" with the symmetry icon's right click.
open_requester="move 300 300\nwait 1\nclick $icon_x $icon_y right\nwait 1\n"

# look_at_requester: a session in $WORK/look that shoots the requester (look/req.png)
# with the pointer off it; its texts and their places go to $WORK/texts.
look_at_requester() {
  session look "${open_requester}move 639 479\nwait 1\nshot req.png\nkey Esc\nwait 1\nkey Q\n" k
  "$PYTHON" "$REQUESTER_TEXT" "$FONT_SOURCE" "$WORK/look/req.png" --at >"$WORK/texts"
}

# cyclic_with POINTS: script lines choosing the cyclic kind with the points typed, OK
# (after look_at_requester).
cyclic_with() {
  local keys="" k
  for ((k = 0; k < ${#1}; ++k)); do keys+="key ${1:k:1}\n"; done
  printf '%s' "${open_requester}click $(text_at "$WORK/look/req.png" cYCLIc)\nwait 1\n${keys}key Enter\nwait 1\n"
}
