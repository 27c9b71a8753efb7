#!/bin/bash
# The program's fatal exits: each prints its one line in text mode and returns to DOS with
# status 0, whatever the command line or the memory the machine has.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/expect_output.sh"

expect letter_of_two "Screen Format letter must be between A and W.\n" ab
expect letter_past_w "Screen Format letter must be between A and W.\n" x
expect letter_empty "Screen Format letter must be between A and W.\n" ""
expect letter_after_options "Screen Format letter must be between A and W.\n" -e -k 7 home
expect file_option_alone "File name expected; e.g., '-f FILENAME'\n" -f
expect file_option_trailing "File name expected; e.g., '-f FILENAME'\n" k -f
# Too little memory for a screen of rows goes to the page file; with no room on the drive
# for it either, there is no page.
expect page_in_the_page_file "" --ems-kb 0 --conventional-kb 64 k
expect no_page_memory "Not enough memory to run qUOl-pAINt! in that screen format.\n" \
  --ems-kb 0 --conventional-kb 64 --drive-kb C=0 k
# A Tandy whose top 32 KB cannot be kept from DOS: free memory starts inside it.
expect tandy_memory "Could not reserve Tandy graphics memory.\n" --video tandy --conventional-kb 30 m
expect tandy_reserved "" --video tandy m
expect quit_normally "" k
expect no_mouse_driver "Did not find a mouse driver.\n" --no-mouse k
expect kerning_toggled_twice "" -k -K k
expect other_option_ignored "" -z -E k -Q

# The guard-word hook exists in the sanitizer (test) builds only.
if grep -q '^QP_SANITIZE:BOOL=ON' "$QP_BUILD/CMakeCache.txt"; then
  export QP_TEST_OVERWRITE_GUARD=1
  expect guard_overwritten "Program bug: temporary raster overflow.\n" k
  unset QP_TEST_OVERWRITE_GUARD
else
  echo "guard_overwritten skipped: not a test build"
fi
echo "$passed passed, 0 failed"
