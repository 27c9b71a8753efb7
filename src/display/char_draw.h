// The character-drawing routine of all interface text: glyphs of the current font (System
// unless text work chose another) stamped in the drawing port's colour into its raster;
// the other pixels of the cell stay as they were.
#pragma once

#include <cstdint>

#include "raster/rect.h"

// Advance of c in the current font; a lowercase letter without a glyph takes its capital's.
int charAdvance(uint8_t c);
int stringWidth(const char* text);
// Of the printable characters 32-126: the width text fields are measured in.
int averageCharWidth();
int fontHeight();

// c with its cell's top-left corner at (x, y), clipped to `clip` (null: the raster).
void drawChar(uint8_t c, int x, int y, const Rect* clip = nullptr);
// Answers the x after the last character.
int drawString(const char* text, int x, int y, const Rect* clip = nullptr);
