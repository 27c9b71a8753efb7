#!/bin/bash
# The printer chosen, its port, network switch and paper, and the print options kept in
# the preferences file (continuous paper, the size unit, colour correction) are there
# again after a restart; copies, the poster factor and the orientation start afresh.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/printing.sh"
passed=0
OFF='move 319 199\nwait 1\n'  # the pointer off the requesters, for the shots
KEPT="${OPT_CONTINUOUS}${OPT_CORRECTION}${OPT_DOTS}"

# Run 1: Generic PostScript on port 2, network on, A4; in the options the kept ones and
# others; dON't pRINt keeps them all for the run.
printer_files prefs
script="${CHOOSE_PRINTER}key G\nwait 1\n${PORT_2}${NETWORK}${PAPER_A4}${OFF}shot chosen.png\nkey Enter\nwait 1\n"
script+="${PRINT_ITEM}${KEPT}${OPT_PORTRAIT}$(opt_copies 3)$(opt_poster 2)${OPT_DONT_PRINT}key Q\nwait 1\n"
session prefs "$script" h
printed_nothing
"$PYTHON" - quol-pnt <<'PY' || fail "the preferences file"
import struct, sys
d = open(sys.argv[1], "rb").read()
assert len(d) == 324, len(d)
assert d[20] == 1, "printer chosen"
assert tuple(d[21:24]) == (1, 2, 1), ("continuous, unit, correction", tuple(d[21:24]))
paper, option = struct.unpack_from("<hh", d, 26)
assert (paper, option) == (3, 3), ("A4, port 2 and network", paper, option)
assert d[40:59] == b"Generic PostScript\0", d[40:66]
assert d[68 + 30] == 0, "the driver record of module 0"
PY
passed=$((passed + 1))

# Run 2, the same home: both requesters show what was kept.
session prefs "${CHOOSE_PRINTER}${OFF}shot rechosen.png\nkey Esc\nwait 1\n${PRINT_ITEM}${OFF}shot options.png\nkey Esc\nwait 1\n" h
printed_nothing
cmp -s chosen.png rechosen.png || fail "the printer requester differs after the restart"
passed=$((passed + 1))

# A fresh home with the same printer and only the kept options set: the same options.
printer_files fresh
script="${CHOOSE_PRINTER}key G\nwait 1\n${PORT_2}${NETWORK}${PAPER_A4}key Enter\nwait 1\n"
script+="${PRINT_ITEM}${KEPT}${OFF}shot options.png\nkey Esc\nwait 1\n"
session fresh "$script" h
cmp -s options.png "$WORK/prefs/options.png" ||
  fail "after the restart the options differ from the kept ones with the others reset"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
