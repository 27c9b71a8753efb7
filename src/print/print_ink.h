// Colour to ink: each palette colour becomes three ink amounts 0..64 (cyan, magenta and
// yellow, or black alone in ink 1 for monochrome printing), and the 8 x 8 ordered-dither
// matrices that turn amounts into dots.
#pragma once

#include <cstdint>

#include "display/palette.h"

struct InkAmounts {
  uint8_t ink[3];
};

InkAmounts inkOf(PaletteEntry colour, bool colourPrinting, bool colourCorrection);
void inkTable(const PaletteEntry* palette, int count, bool colourPrinting, bool colourCorrection,
              InkAmounts* out);

using DitherMatrix = uint8_t[8][8];
extern const DitherMatrix kDitherFine;    // 200 dots per inch or more in either direction
extern const DitherMatrix kDitherCoarse;  // lower resolutions
const DitherMatrix& ditherMatrixFor(int horizontalDpi, int verticalDpi);

// A dot of ink i is printed when the threshold at (row AND 7, column AND 7) is below the
// ink amount.
inline bool inkDot(const DitherMatrix& m, int row, int column, uint8_t amount) {
  return m[row & 7][column & 7] < amount;
}
