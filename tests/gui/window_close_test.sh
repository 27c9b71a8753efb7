#!/bin/bash
# The window's close button is the Quit command: with nothing changed the program ends at
# once with status 0 and leaves nothing behind in its directory; with the picture changed
# it asks the save-changes question first, and as nothing can be saved yet it keeps
# running. On the selection screen, before the program answers the button, closing the
# window ends the run as before.
source "$(dirname "$0")/../scenario/common.sh"
set -e
source "$(dirname "$0")/xvfb.sh"
PROGRAM="$QP_BUILD/quolpaint"

# Nothing changed: the run ends, and k (the default format) writes no preferences file.
mkdir "$WORK/plain"
cd "$WORK/plain"
start_window "$PROGRAM" --scale 1 k
wait_for '[ "$(window_size)" = 640x480 ]' "the window of format k (now $(window_size))"
close_window
program_ends
[ -z "$(ls -A "$WORK/plain")" ] || fail "the quit left files: $(ls -A "$WORK/plain")"

# The picture changed: the question is asked and the program stays.
mkdir "$WORK/changed"
cd "$WORK/changed"
QP_TEST_PICTURE_CHANGED=1 start_window "$PROGRAM" --scale 1 k
wait_for '[ "$(window_size)" = 640x480 ]' "the window of format k (now $(window_size))"
close_window
wait_for 'grep -q qUITTINg? "$WORK/program.out"' "the save-changes question"
sleep 1
kill -0 "$program" 2>/dev/null || fail "the program ended though the picture was not saved"
kill "$program"
wait "$program" 2>/dev/null || true
program=""

# The selection screen does not answer the button: the run is switched off.
mkdir "$WORK/selection"
cd "$WORK/selection"
start_window "$PROGRAM" --scale 1
wait_for '[ "$(window_size)" = 720x540 ]' "the selection screen (now $(window_size))"
close_window
program_ends
echo "3 passed, 0 failed"
