#!/bin/bash
# The -f name is checked before anything is loaded: each bad name gives its two-line
# message and the program carries on with an empty picture (and quits on "q"). A good name
# reaches the loader, which reports the bare "FORM" of the test's file as no IFF file, a
# HAM picture as not supported and a header without rows as a bad form.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/expect_output.sh"

RUN_IN="$WORK/pictures"

mkdir -p "$WORK/pictures/sub"
printf 'FORM' >"$WORK/pictures/sub/pic.lbm"
# 16 x 1 pixels in 6 planes, with a display mode of hold-and-modify; and a header of no rows.
BMHD_16_BY='BMHD\x00\x00\x00\x14\x00\x10\x00'
BMHD_REST='\x00\x00\x00\x00\x06\x00\x00\x00\x00\x00\x0a\x0b\x01\x40\x00\xc8'
printf "FORM\x00\x00\x00\x40ILBM${BMHD_16_BY}\x01${BMHD_REST}CAMG\x00\x00\x00\x04\x00\x00\x08\x00" \
  >"$WORK/pictures/ham.lbm"
printf 'BODY\x00\x00\x00\x0c\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' >>"$WORK/pictures/ham.lbm"
printf "FORM\x00\x00\x00\x28ILBM${BMHD_16_BY}\x00${BMHD_REST}BODY\x00\x00\x00\x00" \
  >"$WORK/pictures/norows.lbm"

expect drive_letter "Sorry, a drive letter is not\npermitted in the initial file name.\n" \
  k -f 'c:pic.lbm'
expect missing_directory "Initial file name refers to a\ndirectory that does not exist.\n" \
  k -f 'nodir\pic.lbm'
expect directory_only "Initial file name is an\ninvalid MS-DOS file name.\n" k -f 'sub\'
expect empty_name "Initial file name is an\ninvalid MS-DOS file name.\n" k -f ''
expect missing_file "Specified initial file\ndoes not exist.\n" k -f 'nosuch.lbm'
NOT_IFF="cAN't lOAd fILe:\nnOT aN IFF fILe.\n"
expect file_in_subdirectory "$NOT_IFF" k -f 'sub\pic.lbm'
expect forward_slash "$NOT_IFF" k -f 'sub/pic.lbm'
expect leading_option "$NOT_IFF" -f 'sub\pic.lbm' k
expect ham_picture "cAN't lOAd fILe:\nHAM pICTURe nOT sUPPORTEd.\n" k -f 'ham.lbm'
expect no_rows "cAN't lOAd fILe:\nbAd IFF fORm.\n" k -f 'norows.lbm'
echo "$passed passed, 0 failed"
