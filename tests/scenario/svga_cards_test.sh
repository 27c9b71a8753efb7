#!/bin/bash
# Every card of the card list with every extra-VGA format, on the card's own emulated
# hardware: chosen on the card screen, the format starts (the shot has the size of the
# card's mode) or the program leaves with the video failure the card's driver gives. The
# 1024 x 768 256-colour format needs the Tseng 4000 kind or the VESA BIOS, the ATI VGA
# Wonder refuses 1024 x 768 in 2 colours, and cards of 256 KB fail the memory check of
# the formats that need 512 KB (the VESA BIOS refuses their modes instead). Pictures
# across every bank boundary come out seamless on every kind of bank registers.
source "$(dirname "$0")/common.sh"
set -e
PICTURES="$QP_SOURCE/tests/scenario/adapter_pictures.py"
WRONG="Wrong video card, or card failed to initialize to the chosen screen format."
VESA_ONLY="That VGA mode requires a VESA Super-VGA driver and 1 MB of video RAM."
NO_RAM="VGA card does not have 512 KB of video RAM."
FORMATS=pqrstuvw

# The shot of a format that started: its mode's size on the card. The Tseng 3000 kind
# shows 640 x 400 as 640 x 350, but the Sigma (m) sets its 640 x 480 mode for it; the
# ATI VIP (d) shows 800 x 600 as 800 x 560.
mode_size() {
  case "$1$2" in
    [ghnpt]p) echo "640 350" ;;
    mp | ?q) echo "640 480" ;;
    ?p) echo "640 400" ;;
    d[rs]) echo "800 560" ;;
    ?[rst]) echo "800 600" ;;
    *) echo "1024 768" ;;
  esac
}

# Width and height from the PNG header, without starting Python for each of the runs.
png_dims() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }'
}

# start_format DIR CARD FORMAT MEMORY-KB [PICTURE]: the card chosen on the card screen,
# then the format; the shot is DIR/shot.png.
start_format() {
  local dir=$1 card=$2 format=$3 memory=$4
  shift 4
  mkdir -p "$dir"
  cd "$dir"
  printf 'key Space\nkey %s\nkey %s\nshot shot.png\nend\n' "$card" "$format" >script.txt
  run "$QP_BUILD/quolpaint" --headless --video "$card" --video-memory "$memory" --script script.txt "$@" \
    >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$dir: status $status: $(cat "$WORK/stderr")"
}

# expect_outcome CARD FORMAT MEMORY-KB OUTCOME: . starts, x, V and m are the failures.
expect_outcome() {
  local card=$1 format=$2 memory=$3 outcome=$4 expected=""
  start_format "$WORK/$memory-$card-$format" "$card" "$format" "$memory"
  case "$outcome" in
    .)
      printed_nothing
      local size
      size=$(png_dims shot.png)
      [ "$size" = "$(mode_size "$card" "$format")" ] ||
        fail "card $card format $format ($memory KB): shot $size, expected $(mode_size "$card" "$format")"
      return ;;
    x) expected=$WRONG ;;
    V) expected=$VESA_ONLY ;;
    m) expected=$NO_RAM ;;
  esac
  [ ! -e shot.png ] || fail "card $card format $format ($memory KB): started, expected '$expected'"
  [ "$(cat "$WORK/stdout")" = "$expected" ] ||
    fail "card $card format $format ($memory KB): printed '$(cat "$WORK/stdout")', expected '$expected'"
}

passed=0
# Outcomes for p q r s t u v w at 1024 KB; p q t at 256 KB; q w at 512 KB.
while read -r card full quarter half; do
  for i in 0 1 2 3 4 5 6 7; do expect_outcome "$card" "${FORMATS:i:1}" 1024 "${full:i:1}"; done
  for i in 0 1 2; do expect_outcome "$card" "$(echo pqt | cut -c$((i + 1)))" 256 "${quarter:i:1}"; done
  for i in 0 1; do expect_outcome "$card" "$(echo qw | cut -c$((i + 1)))" 512 "${half:i:1}"; done
  passed=$((passed + 1))
done <<'CARDS'
a ........ .xx .x
b xx..xxxV xxx xV
c ....xxxV .mx .V
d xx..xxxV xxx xV
e .....V.V .mm .V
f xxxxxxxV xxx xV
g .......V .mm .V
h .......V .mm .V
i ........ .mm ..
j ....xxxV .mx .V
k ....x..V .mx .V
l .......V .mm .V
m .......V .mm .V
n .......V mmm .V
o ........ .mm ..
p .......V .mm .V
q .......V .mm .V
r ....xxxV .mx .V
s .......V .mm .V
t .......V .mm .V
CARDS

# Full-screen pictures over every bank boundary, on every kind of bank registers: the
# VESA BIOS (one window), the Paradise (l), the ATI (e, with its 4-bit 1024 x 768), the
# Tseng 3000 (g) and 4000 (o) kinds with separate read and write banks, the Trident (q)
# and the Video 7 (s).
if command -v ppmtoilbm >/dev/null; then
  while read -r card format pw ph colours; do
    dir="$WORK/picture-$card-$format"
    mkdir -p "$dir"
    "$PYTHON" "$PICTURES" make "$dir" "$pw" "$ph" "$colours"
    ppmtoilbm -maxplanes 8 -map "$dir/map.ppm" "$dir/pic.ppm" >"$dir/pic.lbm" 2>/dev/null ||
      fail "$card $format: ppmtoilbm failed"
    start_format "$dir" "$card" "$format" 1024 -f pic.lbm
    printed_nothing
    read -r sw sh <<<"$(mode_size "$card" "$format")"
    message=$("$PYTHON" "$PICTURES" check "$format" shot.png . "$sw" "$sh" "$pw" "$ph" 2>&1) ||
      fail "picture on card $card format $format: $message"
    passed=$((passed + 1))
  done <<'PICTURES'
a p 640 400 dac:256
a q 640 480 dac:256
a t 800 600 dac:256
a w 1024 768 dac:256
o p 640 400 dac:256
o q 640 480 dac:256
o t 800 600 dac:256
o w 1024 768 dac:256
o v 1024 768 dac:16
l p 640 400 dac:256
l t 800 600 dac:256
e q 640 480 dac:256
e v 1024 768 dac:16
g p 640 350 dac:256
g t 800 600 dac:256
g u 1024 768 dac:2
q q 640 480 dac:256
q t 800 600 dac:256
s p 640 400 dac:256
s t 800 600 dac:256
m p 640 350 dac:256
PICTURES
else
  echo "ppmtoilbm is not installed: the pictures are skipped"
fi
echo "$passed passed, 0 failed"
