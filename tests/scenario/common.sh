# Shared by the scenario tests: where things are, a scratch directory, and failing loudly.
set -u
: "${QP_BUILD:?QP_BUILD must name the build directory}"
: "${QP_SOURCE:?QP_SOURCE must name the source directory}"
TINY="$QP_BUILD/scenario/tiny_program"
SCRIPTS="$QP_SOURCE/tests/scenario/scripts"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs a command, keeping its status in $status and its error output in $WORK/stderr.
run() {
  set +e
  "$@" 2>"$WORK/stderr"
  status=$?
  set -e
}

# Debian's Python, which has python3-pil, even when another python3 comes first in PATH.
PYTHON=/usr/bin/python3
[ -x "$PYTHON" ] || PYTHON=python3

# Width and height of a PNG file, as "W H".
png_size() {
  "$PYTHON" -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$1"
}

# The highlight bars of an 80 x 25 text-mode shot (720 x 400, cells of 9 x 16): for every
# row with cells mostly light grey (attribute 0x70), "ROW:FIRST-LAST" of those cells (or
# their list when there are gaps), one row a line. Text in attribute 7 lights far fewer
# of a cell's pixels.
bar_rows() {
  "$PYTHON" - "$1" <<'PY'
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
assert im.size == (720, 400), im.size
px = im.load()
def lit(col, row):
    grey = sum(px[x, y] == (0xAA, 0xAA, 0xAA)
               for y in range(16 * row, 16 * row + 16) for x in range(9 * col, 9 * col + 9))
    return grey > 72
for row in range(25):
    cells = [col for col in range(80) if lit(col, row)]
    if not cells:
        continue
    whole = cells == list(range(cells[0], cells[-1] + 1))
    print(f"{row}:{cells[0]}-{cells[-1]}" if whole else f"{row}:" + ",".join(map(str, cells)))
PY
}

# session DIR SCRIPT-LINES PROGRAM-ARGS...: runs the real program headless in $WORK/DIR
# (made when missing; drive C:, the start and the home directory) on the script lines
# (printf escapes), its output in $WORK/stdout; the status must be 0.
session() {
  local dir=$1 lines=$2
  shift 2
  mkdir -p "$WORK/$dir"
  cd "$WORK/$dir"
  printf '%b' "$lines" >"$WORK/script.txt"
  run "$QP_BUILD/quolpaint" --headless --script "$WORK/script.txt" "$@" >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$dir: status $status: $(cat "$WORK/stderr")"
}

printed_nothing() {
  [ ! -s "$WORK/stdout" ] || fail "$PWD: printed '$(cat "$WORK/stdout")'"
}

# repeat_key KEY N: script lines pressing KEY N times.
repeat_key() { local s='' i; for ((i = 0; i < $2; i++)); do s+="key $1\n"; done; printf '%s' "$s"; }
