// Glyph pixels of the current font, row by row: one-colour strips as 0 and 1, multi-colour
// strips as their 4-bit values, read from the block or, for a strip kept on disk, from the
// font file.
#pragma once

#include <cstdint>

#include "display/font_record.h"

inline constexpr int kMostGlyphWidth = 256;

const Font& currentFont();
// The character drawn for c: a lowercase letter without a glyph takes its capital.
uint8_t shownChar(uint8_t c);
int glyphColumns(uint8_t c);
// Pixels of c's glyph in one row; values holds glyphColumns(c) entries. False when the
// row cannot be read.
bool glyphRow(uint8_t c, int row, uint8_t* values);
