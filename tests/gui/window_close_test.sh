#!/bin/bash
# The window's close button is the Quit command: with nothing changed the program ends at
# once with status 0 and leaves nothing behind in its directory; with the picture changed
# it asks the save-changes question first, whose SAVe opens the save requester (the
# picture has never been saved), which cANCEl leaves with the program running, and whose
# dISCARd ends the run. On the selection screen, before the program
# answers the button, closing the window ends the run as before.
source "$(dirname "$0")/../scenario/common.sh"
set -e
source "$(dirname "$0")/xvfb.sh"
PROGRAM="$QP_BUILD/quolpaint"

# Whether the window shows what it showed in $WORK/NAME.png.
same_window() {
  import -window "$wid" "$WORK/now.png" && compare -metric AE "$WORK/$1.png" "$WORK/now.png" null: 2>/dev/null
}

# Two captures 0.3 s apart are alike; the second is kept as $WORK/start.png.
settled() {
  import -window "$wid" "$WORK/before.png" && sleep 0.3 && import -window "$wid" "$WORK/start.png" &&
    compare -metric AE "$WORK/before.png" "$WORK/start.png" null: 2>/dev/null
}

# press_key KEY: focuses the window and types KEY, then gives the program a moment.
press_key() {
  xdotool windowfocus "$wid" key "$1" && sleep 0.2
}

# The window of format k, its program in the event loop: r shows the rectangle tool, d
# the freehand tool again (the one the program starts, and stays, with).
start_k() {
  start_window "$PROGRAM" --scale 1 k
  wait_for '[ "$(window_size)" = 640x480 ]' "the window of format k (now $(window_size))"
  xdotool mousemove --window "$wid" 600 400
  # The start picture is taken once the window has settled (two captures alike): on a
  # loaded machine the program may still be drawing the main screen or the pointer.
  wait_for 'settled' "the window to settle"
  # The key is sent again until it shows: on a loaded machine the first may come before
  # the window has the focus. Both keys only select a tool, so repeats change nothing.
  wait_for 'press_key r && ! same_window start' "the rectangle tool's icon"
  wait_for 'press_key d && same_window start' "the freehand tool's icon"
}

# Nothing changed: the run ends, and k (the default format) writes no preferences file.
mkdir "$WORK/plain"
cd "$WORK/plain"
start_k
close_window
program_ends
[ -z "$(ls -A "$WORK/plain")" ] || fail "the quit left files: $(ls -A "$WORK/plain")"

# The picture changed: the save-changes question comes up in the window. Its SAVe opens
# the save requester, whose Esc keeps the program running; asked again, dISCARd ends the
# run.
mkdir "$WORK/changed"
cd "$WORK/changed"
QP_TEST_PICTURE_CHANGED=1 start_k
close_window
wait_for '! same_window start' "the question in the window"
sleep 0.5
import -window "$wid" "$WORK/question.png"
xdotool key s
wait_for '! same_window question' "the save requester after SAVe"
xdotool key Escape
wait_for 'same_window start' "the requesters gone after cANCEl"
kill -0 "$program" 2>/dev/null || fail "the program ended though the picture was not saved"
close_window
wait_for '! same_window start' "the question asked again"
xdotool key d
program_ends
[ -z "$(ls -A "$WORK/changed")" ] || fail "the quit left files: $(ls -A "$WORK/changed")"

# The selection screen does not answer the button: the run is switched off.
mkdir "$WORK/selection"
cd "$WORK/selection"
start_window "$PROGRAM" --scale 1
wait_for '[ "$(window_size)" = 720x540 ]' "the selection screen (now $(window_size))"
close_window
program_ends
echo "3 passed, 0 failed"
