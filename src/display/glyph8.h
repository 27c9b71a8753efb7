// Characters of the built-in 8 x 8 font, drawn into the current drawing port's raster as
// dark ink on a light cell.
#pragma once

#include <cstdint>

// The glyph rows of character ch, one byte a row, leftmost pixel in bit 7: ink as clear
// bits on a set background (a space is eight 0xFF).
const uint8_t* glyph8Rows(uint8_t ch);

// At byte column x / pixelsPerByte, rows y..y+7; ghosted lightens every other ink pixel.
void drawGlyph8(uint8_t ch, int x, int y, bool ghosted);
