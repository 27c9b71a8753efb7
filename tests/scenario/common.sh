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
