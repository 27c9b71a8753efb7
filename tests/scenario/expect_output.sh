# Shared by the shell scenario tests (source after common.sh): run the real program
# headless on a script that quits at once, and compare what it printed with what it should.
PROGRAM="$QP_BUILD/quolpaint"
printf 'key Q\n' >"$WORK/quit.txt"
passed=0

# expect NAME EXPECTED-STDOUT PROGRAM-ARGS...
# Runs in $RUN_IN, or a fresh $WORK/NAME (drive C: maps it); EXPECTED takes printf
# escapes. The status must be 0.
expect() {
  local name=$1 expected=$2
  local directory=${RUN_IN:-$WORK/$name}
  shift 2
  mkdir -p "$directory"
  cd "$directory"
  set +e
  "$PROGRAM" --headless --script "$WORK/quit.txt" "$@" >"$WORK/stdout" 2>"$WORK/stderr"
  status=$?
  set -e
  [ $status -eq 0 ] || fail "$name: status $status: $(cat "$WORK/stderr")"
  printf '%b' "$expected" >"$WORK/expected"
  cmp -s "$WORK/stdout" "$WORK/expected" ||
    fail "$name: printed '$(cat "$WORK/stdout")', expected '$(cat "$WORK/expected")'"
  passed=$((passed + 1))
}
