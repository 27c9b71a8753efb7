#!/bin/bash
# Processor time the window front end uses while the program waits for input, under Xvfb.
#   [PROGRAM=NAME] bench/idle_cpu.sh [BUILD_DIR [SECONDS [KEYS...]]]
# Runs a test program of BUILD_DIR (default build/; configure with -DQP_TESTS=ON), sends
# KEYS, lets it idle for SECONDS (default 10) and prints user+system time as a percentage
# of one core. PROGRAM tiny_program (the default) waits in the BIOS keyboard read; KEYS
# "a space" (the default) bring it to its mode 13h screen with a mouse handler.
# PROGRAM=fill_probe waits as the program's event wait does, a keyboard check and the
# release-time-slice call in turn, on its mode 13h screen; its default KEYS are "c".
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
seconds="${2:-10}"
shift $(( $# > 2 ? 2 : $# ))
keys=("$@")
name="${PROGRAM:-tiny_program}"
if [ ${#keys[@]} -eq 0 ]; then
  keys=(a space)
  [ "$name" = fill_probe ] && keys=(c)
fi
program="$build/scenario/$name"
[ -x "$program" ] || { echo "$program is missing: build $build with tests" >&2; exit 1; }

work="$(mktemp -d)"
xvfb="" pid=""
stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

"$program" --scale 2 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^qUOl-pAINt!$' | head -n1)
xdotool windowfocus "$wid"
xdotool key --delay 100 "${keys[@]}"
sleep 2

# Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(cpu_ticks)
sleep "$seconds"
after=$(cpu_ticks)
hz=$(getconf CLK_TCK)
awk -v d=$((after - before)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "idle CPU: %.2f%% of one core (%d ticks of 1/%d s in %d s)\n", 100 * d / hz / s, d, hz, s }'
