// Loading the picture named at start-up, before the load command and its questions exist.
#pragma once

// Reads the picture `name` into the document's page: a PCX file when its first byte is
// the PCX maker's mark, an IFF file otherwise. The page grows to a picture larger than the
// screen (the memory alert when only a screen-sized page can be had) and is cleared to
// the file's transparent colour first (the last colour index for PCX), then the picture
// lands clipped to the page; the file's colours replace the document's palette as the reader
// gives them and the background colour becomes the transparent colour; the palette and
// ranges before are kept for palette undo, and the file's cycling ranges (the defaults
// where it has none) become the picture's. Answers nullptr,
// or the second line of the "cAN't lOAd fILe:" alert (empty for PCX files, whose reader
// has shown the old-format alert itself). Loading the palette into the colour hardware
// is the caller's.
const char* loadPictureAtStartup(const char* name);
