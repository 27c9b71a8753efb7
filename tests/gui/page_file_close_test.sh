#!/bin/bash
# The page file while the window runs: format w without expanded memory keeps its
# screen-sized page as a window of zu_pict.$$$ in the start directory, and closing the
# window (the Quit command) takes the file along.
source "$(dirname "$0")/../scenario/common.sh"
set -e
source "$(dirname "$0")/xvfb.sh"
PROGRAM="$QP_BUILD/quolpaint"

mkdir "$WORK/run"
cd "$WORK/run"
start_window "$PROGRAM" --scale 1 -e w
wait_for '[ "$(window_size)" = 1024x768 ]' "the window of format w (now $(window_size))"
wait_for '[ -f "zu_pict.\$\$\$" ]' "the page file in the start directory"
# On a loaded machine the program may still be starting: the close is sent until it ends.
wait_for 'close_window; sleep 0.3; ! kill -0 "$program" 2>/dev/null' "the program's end"
program_ends
[ ! -e 'zu_pict.$$$' ] || fail "the page file was left behind"
echo "1 passed, 0 failed"
