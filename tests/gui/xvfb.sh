# Shared by the GUI tests (source after scenario/common.sh): an Xvfb display of its own
# with xdotool and ImageMagick, killed at exit with the program under test. Exits 77
# (skipped) only when Xvfb is not installed.
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
for tool in xdotool import; do
  command -v $tool >/dev/null || fail "$tool is missing"
done

xvfb=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number. Without -noreset it would
# start afresh (the keyboard layout back to US) whenever its last client leaves.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" \
  2>"$WORK/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$WORK/display" ] && break
  sleep 0.1
done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(head -n1 "$WORK/display")"

# The X, GL and D-Bus libraries that SDL loads keep a few allocations to the end; our own
# code's leaks are checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Polls `condition` (a shell command) for up to 30 seconds; false when it never held.
# Conditions that hold come back at once; the long limit is for a machine so loaded that
# the sanitized program takes seconds to start or to draw.
poll() {
  local until=$((SECONDS + 30))
  while [ $SECONDS -lt $until ]; do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

wait_for() {
  poll "$1" || fail "timed out waiting for: $2"
}

# The client area of window $wid, as WIDTHxHEIGHT.
window_size() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  echo "${WIDTH}x${HEIGHT}"
}

# start_window ARGS...: starts ARGS in the background as $program, its output in
# $WORK/program.out and its error output in $WORK/program.log, and sets $wid to its window
# (titled qUOl-pAINt!), focused.
start_window() {
  "$@" >"$WORK/program.out" 2>"$WORK/program.log" &
  program=$!
  wid=$(timeout 20 xdotool search --sync --name '^qUOl-pAINt!$' | head -n1)
  [ -n "$wid" ] || fail "no window titled qUOl-pAINt!"
  xdotool windowfocus "$wid"
}

# Sends window $wid the window manager's delete message, as its close button does (Xvfb
# has no window manager to do it).
close_window() {
  "$PYTHON" - "$wid" <<'PY'
import sys
from Xlib import X, display
from Xlib.protocol import event
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
protocols = d.intern_atom("WM_PROTOCOLS")
delete = d.intern_atom("WM_DELETE_WINDOW")
window.send_event(event.ClientMessage(window=window, client_type=protocols,
                                      data=(32, [delete, X.CurrentTime, 0, 0, 0])))
d.flush()
PY
}

# Waits (30 seconds at most) for $program to end; its status must be 0.
program_ends() {
  poll '! kill -0 "$program" 2>/dev/null' || fail "the program did not end"
  set +e
  wait "$program"
  status=$?
  set -e
  program=""
  [ $status -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/program.log")"
}
