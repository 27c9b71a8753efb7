#!/bin/bash
# The page file through the real program: the 256-colour formats start without expanded
# memory (the screen-sized page is a window of the page file), a 4000 x 4000 picture given
# with -f is loaded whole, a full or read-only start drive gives the memory messages and
# never a crash, and no page file is left after Q, after a fatal exit, or when the run
# ends under the program.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/requesters.sh"
command -v ppmtoilbm >/dev/null || { echo "ppmtoilbm is not installed: skipped"; exit 77; }
set -e
PROGRAM="$QP_BUILD/quolpaint"
PAGE_FILE='zu_pict.$$$'
passed=0

no_page_file() {
  [ ! -e "$PAGE_FILE" ] || fail "$PWD: the page file was left behind"
}

# Starts without expanded memory or with it, ending at Q and at the script's end.
while read -r name width height args; do
  for ending in 'key Q' 'end'; do
    session "$name" "shot shot.png\n$ending\n" $args
    printed_nothing
    [ "$(png_size shot.png)" = "$width $height" ] || fail "$name: shot of $(png_size shot.png)"
    no_page_file
    passed=$((passed + 1))
  done
done <<'CASES'
w_no_ems 1024 768 -e w
w_ems_0 1024 768 --ems-kb 0 w
w 1024 768 w
k_no_ems 640 480 -e k
CASES

# expect_printed NAME EXPECTED ARGS...: the run prints EXPECTED (printf escapes), status 0.
expect_printed() {
  local name=$1 expected=$2
  shift 2
  session "$name" 'key Q\n' "$@"
  printf '%b' "$expected" >"$WORK/expected"
  cmp -s "$WORK/stdout" "$WORK/expected" || fail "$name: printed '$(cat "$WORK/stdout")'"
  no_page_file
  passed=$((passed + 1))
}
no_memory="Not enough memory to run qUOl-pAINt! in that screen format.\n"
expect_printed full_drive "$no_memory" -e w --drive-kb C=0
mkdir -p "$WORK/read_only"
chmod a-w "$WORK/read_only"
expect_printed read_only "$no_memory" -e w
chmod u+w "$WORK/read_only"
if grep -q '^QP_SANITIZE:BOOL=ON' "$QP_BUILD/CMakeCache.txt"; then
  export QP_TEST_OVERWRITE_GUARD=1
  expect_printed fatal_exit "Program bug: temporary raster overflow.\n" -e w
  unset QP_TEST_OVERWRITE_GUARD
fi

# big DIR SIDE COLOURS: DIR/pic.ppm and DIR/pic.lbm (ppmtoilbm), SIDE x SIDE in COLOURS
# colours whose components survive the 6-bit DAC.
big() {
  mkdir -p "$1"
  "$PYTHON" - "$@" <<'PY'
import random, sys
from PIL import Image
directory, side, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(side + count)
palette = [(0, 0, 0)] + [tuple(rng.choice([0] + [4 * k + 3 for k in range(1, 64)]) for _ in range(3))
                         for _ in range(count - 1)]
rows = bytes(((x // 7) ^ (x * 5 // 3)) % count for x in range(side + count))
data = b"".join(rows[y % count:y % count + side] for y in range(side))
image = Image.frombytes("P", (side, side), data)
image.putpalette([c for rgb in palette for c in rgb] + [0] * 3 * (256 - count))
image.convert("RGB").save(f"{directory}/pic.ppm")
PY
  ppmtoilbm -maxplanes 8 "$1/pic.ppm" >"$1/pic.lbm" 2>/dev/null
}

# shows_corner SHOT SOURCE LETTER [X Y]: the page view of the shot shows the source's
# top-left corner as the DAC shows it, the pointer's 16 x 16 pixels at X, Y (the centre by
# default) and the brush under it aside.
shows_corner() {
  "$PYTHON" - "$QP_SOURCE/tests/scenario" "$@" <<'PY'
import sys
from PIL import Image
sys.path.insert(0, sys.argv[1])
from main_screen import Layout, under_brush
shot = Image.open(sys.argv[2]).convert("RGB")
source = Image.open(sys.argv[3]).convert("RGB")
w, h = shot.size
view = Layout(sys.argv[4], w, h, 256)
px, py = (int(sys.argv[5]), int(sys.argv[6])) if len(sys.argv) > 6 else (w // 2, h // 2)
got, want = shot.load(), source.load()
wrong = 0
for y in range(h):
    for x in range(w):
        if not view.in_view(x, y) or under_brush(x, y, px, py):
            continue
        if px <= x < px + 16 and py <= y < py + 16:
            continue
        shown = tuple((v >> 2) * 255 / 63 for v in want[x - view.view[0], y - view.view[1]])
        wrong += any(abs(a - b) > 1 for a, b in zip(got[x, y], shown))
if wrong:
    sys.exit(f"{wrong} pixels differ from the picture's corner")
PY
}

# A picture larger than memory: loaded whole into the page file, nothing printed.
big "$WORK/big256" 4000 256
big "$WORK/big16" 4000 16
while read -r name letter source; do
  session "$name" 'shot shot.png\nkey Q\n' "$letter" -f pic.lbm
  printed_nothing
  message=$(shows_corner shot.png pic.ppm "$letter" 2>&1) || fail "$name: $message"
  no_page_file
  passed=$((passed + 1))
done <<'CASES'
big256 w
big16 k
CASES

# The overview (V) walks the picture in the page file: the screen shows every sixth pixel
# of every sixth row, 666 of each (the pointer at the centre aside).
cd "$WORK/big256"
session big256 'key V\nwait 1\nshot overview.png\nkey Esc\nwait 1\nkey Q\n' w -f pic.lbm
printed_nothing
"$PYTHON" - overview.png pic.ppm <<'PY' || fail "the overview does not show the picture"
import sys
from PIL import Image
shot = Image.open(sys.argv[1]).convert("RGB").load()
source = Image.open(sys.argv[2]).convert("RGB").load()
wrong = sum(any(abs(a - (b >> 2) * 255 / 63) > 1 for a, b in zip(shot[x, y], source[6 * x, 6 * y]))
            for y in range(0, 666, 5) for x in range(0, 666, 5)
            if not (512 <= x < 528 and 384 <= y < 400))
sys.exit(f"{wrong} pixels differ" if wrong else 0)
PY
no_page_file
passed=$((passed + 1))

# No room for its page file: the memory alert, and the screen-sized page shows the corner.
cd "$WORK/big256"
printf "$ALERT_SCRIPT" >"$WORK/alert.txt"
run "$PROGRAM" --headless --script "$WORK/alert.txt" --drive-kb C=4000 w -f pic.lbm >"$WORK/stdout"
[ $status -eq 0 ] || fail "full drive load: status $status: $(cat "$WORK/stderr")"
printed_nothing
shown_text alert.png | grep -q "^to load entire picture.$" || fail "full drive load shows '$(shown_text alert.png)'"
message=$(shows_corner after.png pic.ppm w 639 479 2>&1) || fail "full drive load: $message"
no_page_file
passed=$((passed + 1))
echo "$passed passed, 0 failed"
