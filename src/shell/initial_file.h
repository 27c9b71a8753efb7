// The -f name: checked before it is loaded, so that a bad name gives an alert and an
// empty picture instead of a failed load.
#pragma once

// Validates runState's initial file name. On success the current directory is the
// file's and the name is reduced to the file's own name; after an alert the directory is
// back where it was and the name is cleared.
void validateInitialFile();
// Loads the validated name as the picture, its colours into the hardware and the page onto
// the screen. A failure gives the load alert and leaves an empty picture.
void loadInitialPicture();
