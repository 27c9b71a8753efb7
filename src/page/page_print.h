// The page as printing reads it. A picture in the page file is walked in bands of whole
// rows (portrait: the window takes the picture's width) or of whole columns (landscape,
// read from the right edge towards the left: the window takes the picture's height), so
// that the window moves once per band instead of once per window width on every row.
// Without a page file every operation here reads the page as it is.
#pragma once

#include <cstdint>

// Into the print-reading shape: columns for a job that reads page columns.
void pagePrintMode(bool columns);
// A pixel in picture coordinates. A column left of the window brings the window that ends
// at it, so a walk towards the left moves once per window width.
uint16_t pagePrintPixel(int x, int y);
// Back to the shape of before, at picture row 0 (the caller puts the window back).
void pagePrintModeEnd();
