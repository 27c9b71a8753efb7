#!/bin/bash
# The PCL and ESC/P modules' output of a small print, byte for byte what the tests expect
# from the modules' band layout; Esc while printing ends the job after its band with no
# message; a printer command that fails asks whether to try again, every time, until Na.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/printing.sh"
passed=0

# small_print DIR KEYS: a 40 x 30 print at the top left, in printed dots, on the printer
# the keys pick in the list.
small_print() {
  printer_files "$1"
  test_picture "$1"
  local options="${OPT_PORTRAIT}${OPT_TOP_LEFT}${OPT_DOTS}$(opt_width 40)$(opt_height 0)"
  session "$1" "$(choose_printer "$2")${PRINT_ITEM}${options}${OPT_PRINT}" --lpt1 out.prn -f pic.lbm h
  printed_nothing
}

# HP LaserJet II: 300 dpi PCL raster rows, one plane.
small_print pcl 'H\nkey Down'
"$PYTHON" "$PRINT_DOTS" pcl out.prn 40 30 || fail "pcl"
passed=$((passed + 1))

# Epson LQ-860 (colour): a 24-pin band and a 6-row one, three ribbon passes each, with
# colour printing and colour correction switched on for the colour printer.
small_print escp 'E\nkey Down\nkey Down\nkey Down\nkey Down'
"$PYTHON" "$PRINT_DOTS" escp out.prn 40 30 || fail "escp"
passed=$((passed + 1))

# Esc at a poll while the job runs: the band being sent is finished, nothing follows (no
# eject), and the screen is as before the command, with no message.
printer_files esc
test_picture esc
script="$(choose_printer G)move 160 190\nwait 1\nshot before.png\n${PRINT_ITEM}${OPT_PORTRAIT}"
script+="key Enter\npoll 3 key Esc\nwait 5\nmove 160 190\nwait 1\nshot after.png\n"
session esc "$script" --lpt1 out.ps -f pic.lbm h
printed_nothing
bands=$(grep -c '^qpmono$' out.ps || true)
[ "$bands" -ge 1 ] && [ "$bands" -lt 29 ] || fail "esc: $bands bands of 29 were sent"
! grep -q showpage out.ps || fail "esc: the page was ejected"
cmp -s before.png after.png || fail "esc: the screen differs after the job"
passed=$((passed + 1))

# A command that ends at once: the not-answering question, again after yEp (y), and after
# Na (n) the job ends with no message and the program goes on.
printer_files fails
script="$(choose_printer G)move 160 190\nwait 1\nshot before.png\n${PRINT_ITEM}key Enter\nwait 1\n"
script+="move 319 199\nwait 1\nshot asked.png\nkey y\nwait 1\nshot again.png\nkey n\nwait 1\n"
script+="move 160 190\nwait 1\nshot after.png\n"
session fails "$script" --lpt1 '|false' h
printed_nothing
# The question lies over the print requester: its lines are among the texts read back (the
# first, under the question's top edge, may read as a button's).
for shot in asked again; do
  shown_text $shot.png >"$WORK/shown" 2>&1 || fail "fails: no requester in $shot.png"
  for line in "Can't communicate with" "printer.  Try again?" "[Na]" "[yEp]"; do
    grep -qxF -e "$line" -e "[$line]" "$WORK/shown" || fail "fails: $shot.png lacks '$line': $(cat "$WORK/shown")"
  done
done
cmp -s before.png after.png || fail "fails: the screen differs after Na"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
