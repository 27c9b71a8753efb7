#!/bin/bash
# The -f name is checked before anything is loaded: each bad name gives its two-line
# message and the program carries on with an empty picture (and quits on "q").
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
expect file_in_subdirectory "" k -f 'sub\pic.lbm'
expect forward_slash "" k -f 'sub/pic.lbm'
expect leading_option "" -f 'sub\pic.lbm' k
echo "$passed passed, 0 failed"
