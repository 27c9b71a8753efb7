# Shared by the symmetry and grid scenario tests (source after common.sh and
# requesters.sh): the places of screen format k and the requester texts' places.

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
