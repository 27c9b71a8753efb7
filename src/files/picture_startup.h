// Loading the picture named at start-up, before the load command and its questions exist.
#pragma once

#include "files/iff_result.h"

// Reads the IFF picture `name` into the document's page: the page grows to a picture larger
// than the screen (the memory alert when only a screen-sized page can be had) and is
// cleared to the file's
// transparent colour, then the picture lands clipped to the page; the file's colours
// replace the first entries of the document's palette and the background colour becomes
// the transparent colour; the palette and ranges before are kept for palette undo, and the
// file's cycling ranges (the defaults where it has none) become the picture's. Answers Ok,
// or the failure (NoFile when the file does not open). Loading the palette into the colour
// hardware is the caller's.
IffResult loadPictureAtStartup(const char* name);
