// A character of the current font on the working surface: its rows copied out, the
// styles applied (underline, bold, italic, in that order), and its ink stamped in the
// drawing colour; multi-colour glyphs take their 4-bit values into the colour's group.
#pragma once

#include <cstdint>

#include "raster/rect.h"

// c with its cell's top-left corner at page point (x, y), clipped to the page clip; the
// answer is the page rectangle drawn (empty when nothing was).
Rect drawTextChar(uint8_t c, int x, int y, uint16_t style, uint16_t colour);
// The cell drawTextChar would cover, before clipping.
Rect textCell(uint8_t c, int x, int y, uint16_t style);
