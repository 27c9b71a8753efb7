#!/bin/bash
# Script and option errors stop the run with status 2 before anything happens.
source "$(dirname "$0")/common.sh"
set -e
cd "$WORK"

printf 'key a\nshot early.png\nmoov 1 2\n' > bad.txt
run "$TINY" --headless --script bad.txt
[ $status -eq 2 ] || fail "malformed line: status $status, expected 2"
grep -q "bad.txt:3:" stderr || fail "malformed line: message does not name line 3: $(cat stderr)"
[ ! -e early.png ] || fail "malformed line: the script ran before the check"

run "$TINY" --headless --script no-such-script.txt
[ $status -eq 2 ] || fail "missing script: status $status, expected 2"
grep -q "no-such-script.txt" stderr || fail "missing script: message does not name it"

run "$TINY" --headless --ems-kb lots
[ $status -eq 2 ] || fail "bad option value: status $status, expected 2"
grep -q -- "--ems-kb" stderr || fail "bad option value: message does not name the option"

run "$TINY" --headless --drive C=/no/such/dir
[ $status -eq 2 ] || fail "missing drive directory: status $status, expected 2"

set +e
"$TINY" --help > help.txt
status=$?
set -e
[ $status -eq 0 ] || fail "--help: status $status"
grep -q -- "--shot-at-exit" help.txt || fail "--help does not list the options"

# Without a script the headless run powers off at the first wait for input.
run "$TINY" --headless
[ $status -eq 0 ] || fail "no script: status $status, expected 0"
echo "1 passed, 0 failed"
