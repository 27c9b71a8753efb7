#!/bin/bash
# The -f name is checked before anything is loaded: each bad name gives its two-line alert
# as a requester over an empty picture; Esc does nothing there, Enter takes it away and the
# screen is the empty picture of a run without -f. A good name reaches the loader, which
# reports the bare "FORM" of the test's file as no IFF file, a HAM picture as not supported
# and a header without rows as a bad form. Nothing is printed.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/requesters.sh"
PROGRAM="$QP_BUILD/quolpaint"

mkdir -p "$WORK/pictures/sub" "$WORK/plain"
printf 'FORM' >"$WORK/pictures/sub/pic.lbm"
# 16 x 1 pixels in 6 planes, with a display mode of hold-and-modify; and a header of no rows.
BMHD_16_BY='BMHD\x00\x00\x00\x14\x00\x10\x00'
BMHD_REST='\x00\x00\x00\x00\x06\x00\x00\x00\x00\x00\x0a\x0b\x01\x40\x00\xc8'
printf "FORM\x00\x00\x00\x40ILBM${BMHD_16_BY}\x01${BMHD_REST}CAMG\x00\x00\x00\x04\x00\x00\x08\x00" \
  >"$WORK/pictures/ham.lbm"
printf 'BODY\x00\x00\x00\x0c\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' >>"$WORK/pictures/ham.lbm"
printf "FORM\x00\x00\x00\x28ILBM${BMHD_16_BY}\x00${BMHD_REST}BODY\x00\x00\x00\x00" \
  >"$WORK/pictures/norows.lbm"

cd "$WORK/plain"
printf "$PLAIN_SCRIPT" >"$WORK/plain.txt"
run "$PROGRAM" --headless --script "$WORK/plain.txt" k >"$WORK/stdout"
[ $status -eq 0 ] || fail "plain: status $status: $(cat "$WORK/stderr")"
printf "$ALERT_SCRIPT" >"$WORK/alert.txt"

passed=0
while IFS='|' read -r name expected args; do
  dir="$WORK/pictures"
  rm -f "$dir"/*.png
  cd "$dir"
  eval "set -- $args"
  run "$PROGRAM" --headless --script "$WORK/alert.txt" "$@" >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$name: status $status: $(cat "$WORK/stderr")"
  printed_nothing
  check_alert "$name" "$dir" "$expected"
  cmp -s "$dir/after.png" "$WORK/plain/after.png" || fail "$name: the alert did not go away"
  passed=$((passed + 1))
done <<'CASES'
drive_letter|Sorry, a drive letter is not\npermitted in the initial file name.\n|k -f 'c:pic.lbm'
missing_directory|Initial file name refers to a\ndirectory that does not exist.\n|k -f 'nodir\pic.lbm'
directory_only|Initial file name is an\ninvalid MS-DOS file name.\n|k -f 'sub\'
empty_name|Initial file name is an\ninvalid MS-DOS file name.\n|k -f ''
missing_file|Specified initial file\ndoes not exist.\n|k -f 'nosuch.lbm'
file_in_subdirectory|cAN't lOAd fILe:\nnOT aN IFF fILe.\n|k -f 'sub\pic.lbm'
forward_slash|cAN't lOAd fILe:\nnOT aN IFF fILe.\n|k -f 'sub/pic.lbm'
leading_option|cAN't lOAd fILe:\nnOT aN IFF fILe.\n|-f 'sub\pic.lbm' k
ham_picture|cAN't lOAd fILe:\nHAM pICTURe nOT sUPPORTEd.\n|k -f 'ham.lbm'
no_rows|cAN't lOAd fILe:\nbAd IFF fORm.\n|k -f 'norows.lbm'
CASES
echo "$passed passed, 0 failed"
