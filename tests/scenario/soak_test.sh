#!/bin/bash
# Robustness: every menu item (its requester or alert left with Esc, or answered with Enter
# first), every key of the key table and seeded random clicks, drags and keys, from a
# plain start and with a custom brush, a stencil and the fixed background together, in a
# packed 256-colour (f), a planar (k), a packed 4-colour (a) and a banked format without
# expanded memory (w: the page lives in the page file). Every run must end through Q
# within its time limit, with no sanitizer report. soak.py runs longer explorations too.
source "$(dirname "$0")/common.sh"
set -e
SOAK="$QP_SOURCE/tests/scenario/soak.py"
passed=0

soak() {
  "$PYTHON" "$SOAK" run "$QP_BUILD/quolpaint" --timeout 60 --keep "$WORK/soak" "$@" ||
    fail "soak $*"
  passed=$((passed + 1))
}

soak f all plain,combined
soak k menus,keys plain
soak a random all --seed 3
soak w keys,random plain --seed 5 -- --ems-kb 0
# Smear chosen with a brush too large for it over the fixed background: the ghost's alert
# came back each time it was closed, so nothing else could be done.
soak k random combined --seed 16 --steps 80
echo "$passed passed, 0 failed"
