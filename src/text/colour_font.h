// Multi-colour fonts (256-colour screen formats only): "CF", version 1, the font record's
// first 34 bytes, locations and spacing of characters 0-128, 16 colours, then the 4-bit
// glyph strip. A strip that is too large for one block stays in the file, which is kept
// open (fontFiles.stripFile) and read from when glyphs are drawn.
#pragma once

#include "text/font_files.h"

inline constexpr uint32_t kColourStripOffset = 618;
inline constexpr int kColourFontColours = 16;

// Into the record and spacing table; colours 1-7 of the font become entries 225-231 of
// `colours` (the caller's palette). A FontLoadResult.
// keptFile: the open file of a strip left on disk, else -1.
int loadColourFont(const char* path, Font& record, FontSpacing* spacing, uint32_t* colours,
                   int& keptFile);
