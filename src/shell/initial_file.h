// The -f name: checked before it is loaded, so that a bad name gives an alert and an
// empty picture instead of a failed load.
#pragma once

// Validates runState's initial file name. On success the current directory is the
// file's and the name is reduced to the file's own name; after an alert the directory is
// back where it was and the name is cleared.
void validateInitialFile();
