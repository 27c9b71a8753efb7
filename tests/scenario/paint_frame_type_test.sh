#!/bin/bash
# The frame-type requester in format k, opened by a right click on the lines icon: with
# "eVERy N pIXELz" (N = 8) and OK a line of 201 pixels drawn with the one-pixel brush
# shows 26 dots; the same choice cancelled leaves the line continuous.
source "$(dirname "$0")/common.sh"
set -e
every='click 300 239\nwait 1\n'
ok='click 352 277\nwait 1\n'
cancel='click 283 277\nwait 1\n'
line() {
  printf '%s' "key .\nmove 604 50\nwait 1\ndown right\nup right\nwait 2\n$1key v\nmove 100 316\nwait 1\ndown\n"
  printf '%s' "move 300 316\nup\nmove 100 450\nwait 1\nshot line.png\nkey Q\n"
}
dots() {
  "$PYTHON" -c '
from PIL import Image
px = Image.open("line.png").convert("RGB").load()
print(sum(1 for x in range(90, 310) if px[x, 316] != px[50, 400]))'
}
passed=0
for case in "spaced:$every$ok:26" "cancelled:$every$cancel:201"; do
  IFS=: read -r name steps expected <<<"$case"
  session "$name" "$(line "$steps")" k
  printed_nothing
  got=$(dots)
  [ "$got" = "$expected" ] || fail "$name: $got dots on the line, expected $expected"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
