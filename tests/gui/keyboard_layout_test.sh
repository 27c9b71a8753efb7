#!/bin/bash
# Keys typed in the window on a German layout arrive as typed: the character the layout
# makes (Shift, AltGr and dead keys included), the scan code of the physical key, and
# Ctrl and Alt combinations and named keys from the PC table. The program under test
# (programs/key_echo.cpp) writes every key word it reads from the BIOS to KEYS.TXT.
# Exits 77 (skipped) only when Xvfb is not installed.
source "$(dirname "$0")/../scenario/common.sh"
set -e
source "$(dirname "$0")/xvfb.sh"
command -v setxkbmap >/dev/null || fail "setxkbmap is missing (Debian package x11-xkb-utils)"

# Xvfb servers compile keymaps into one shared file, so a layout change can race with
# another server's; look that it took.
german() { xkbcomp -xkb "$DISPLAY" - 2>/dev/null | grep -q 'xkb_symbols *"pc+de'; }
for _ in 1 2 3 4 5; do
  setxkbmap de
  german && break
  sleep 0.2
done
german || fail "the German layout did not take"

mkdir "$WORK/keys"
cd "$WORK/keys"
start_window "$QP_BUILD/scenario/key_echo" --scale 1
# The program's shortcut characters, then combinations, named keys and dead keys.
xdotool type --delay 60 '()[]{}+=-_.,/<>|zy'
xdotool type --delay 60 $'\xc3\xa4'
xdotool key --delay 60 ctrl+a alt+a ctrl+z alt+y F1 Return space Tab BackSpace \
  dead_circumflex e dead_acute e Escape
program_ends

# Word by word: what a DOS keyboard driver for the layout puts in the BIOS buffer.
expected=(
  0928 0A29 095B 0A5D 087B 0B7D  # ( ) [ ] { }: Shift or AltGr with 8, 9, 7, 0
  1B2B 0B3D 352D 355F 342E 332C  # + = - _ . ,
  082F 563C 563E 567C            # / < > |: Shift+7, the key left of Y
  157A 2C79 2884                 # z y: the two swapped letters; a-umlaut in code page 437
  1E01 1E00 2C1A 1500            # Ctrl+A, Alt+A, Ctrl+Z, Alt+Y: by the layout's letters
  3B00 1C0D 3920 0F09 0E08       # F1 Enter Space Tab Backspace
  1288 1282                      # dead circumflex + e, dead acute + e
)
got=$(tr '\n' ' ' <keys.txt)
[ "$got" = "${expected[*]} " ] ||
  fail "the keyboard buffer held: $got
expected:                      ${expected[*]}"
echo "1 passed, 0 failed"
