// Interface text as the menus measure and draw it, in the System font. A tab counts as one
// space.
#pragma once

#include <cstdint>

#include "raster/raster.h"

// Width in pixels of the characters from `begin` up to `end`.
int menuTextWidth(const char* begin, const char* end);
int menuTextWidth(const char* text);
// Whether every glyph is 8 pixels wide (the layout then keeps titles byte-aligned).
bool menuFontFixed8();
// Ink of the characters in colour `colour`, the cell's top left at (x, y).
void menuTextDraw(Raster& r, int x, int y, const char* begin, const char* end, int colour);
