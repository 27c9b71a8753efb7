#!/bin/bash
# The -f name is checked before anything is loaded: each bad name gives its two-line
# message and the program carries on with an empty picture (and quits on "q"). A good name
# reaches the loader, which reports the bare "FORM" of the test's file as no IFF file.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/expect_output.sh"

RUN_IN="$WORK/pictures"

mkdir -p "$WORK/pictures/sub"
printf 'FORM' >"$WORK/pictures/sub/pic.lbm"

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
echo "$passed passed, 0 failed"
