/*
 * Converts palette colours to amounts of three inks and supplies the threshold matrices that turn
 * amounts into dots. Both matrices hold the values 0 to 63 once each, and amounts run from 0 to
 * 64. A dot is set where the threshold is below the amount, so 0 prints nothing, 64 fills the cell
 * and n sets n dots of 64.
 */
#include "print/print_ink.h"

#include <algorithm>

const DitherMatrix kDitherFine = {
    {4, 28, 12, 8, 7, 31, 15, 11},    {36, 44, 16, 0, 39, 47, 19, 3},
    {48, 52, 60, 20, 51, 55, 63, 23}, {40, 56, 32, 24, 43, 59, 35, 27},
    {13, 9, 6, 30, 14, 10, 5, 29},    {17, 1, 38, 46, 18, 2, 37, 45},
    {61, 21, 50, 54, 62, 22, 49, 53}, {33, 25, 42, 58, 34, 26, 41, 57},
};

// Spreads the dots: thresholds 0 to 3 lie four rows or columns apart. In kDitherFine low ones
// touch, such as 12, 8, 16 and 0, so its dots grow in clumps.
const DitherMatrix kDitherCoarse = {
    {16, 32, 28, 44, 19, 35, 31, 47}, {48, 0, 60, 12, 51, 3, 63, 15},
    {24, 40, 20, 36, 27, 43, 23, 39}, {56, 8, 52, 4, 59, 11, 55, 7},
    {18, 34, 30, 46, 17, 33, 29, 45}, {50, 2, 62, 14, 49, 1, 61, 13},
    {26, 42, 22, 38, 25, 41, 21, 37}, {58, 10, 54, 6, 57, 9, 53, 5},
};

namespace {

constexpr int kFineDpi = 200;

// Maps 0 to 0, 1 to 3 to 1, and 255 to 63 + 1 = 64, so full brightness reaches the top of the
// scale.
int level(uint8_t component) { return component == 0 ? 0 : component / 4 + 1; }

}  // namespace

const DitherMatrix& ditherMatrixFor(int horizontalDpi, int verticalDpi) {
  // One direction at 200 dpi is enough: 180 x 360 takes the fine matrix.
  return horizontalDpi >= kFineDpi || verticalDpi >= kFineDpi ? kDitherFine : kDitherCoarse;
}

InkAmounts inkOf(PaletteEntry colour, bool colourPrinting, bool colourCorrection) {
  int r = level(redOf(colour));
  int g = level(greenOf(colour));
  int b = level(blueOf(colour));
  // The weights add up to 100 and the 50 rounds. With three equal levels the colour parts below
  // are 0, and each ink gets just k.
  if (!colourPrinting) r = g = b = (33 * r + 50 * g + 17 * b + 50) / 100;
  const int m = std::min({r, g, b});
  const int big = std::max({r, g, b});
  const int rp = r - m;
  const int gp = g - m;
  const int bp = b - m;
  // The darkness shared by all three inks: 0 when a component is at full level, 64 for black.
  const int k = 64 - big;
  int c1 = std::min(bp, gp);
  const int c2 = std::min(bp, rp);
  const int c3 = std::min(gp, rp);
  const int pg = gp - c1 - c3;
  const int pr = rp - c2 - c3;
  int pb = bp - c1 - c2;
  int a = c2;
  if (colourCorrection && colourPrinting) {
    const int h = std::min(pb, c2);
    // Reduces ink 1 in blues: pure blue has pb 64 and c2 0, so ink 1 falls from 64 to 32 while ink
    // 0 stays 64 through c1. pb is then cleared because c1 and a already contain it.
    a = c2 + (pb + h) / 2;
    c1 = h + bp - c2;
    pb = 0;
  }
  InkAmounts out;
  out.ink[0] = uint8_t(pg + c1 + pb + k);
  out.ink[1] = uint8_t(a + pb + pr + k);
  // Pure red has pr and rp 64 and the rest 0, giving inks 0, 64, 64: cyan, magenta, yellow in that
  // order.
  out.ink[2] = uint8_t(rp + pg + k - c2);
  return out;
}

void inkTable(const PaletteEntry* palette, int count, bool colourPrinting, bool colourCorrection,
              InkAmounts* out) {
  // ditherRows indexes this table by pixel colour, so count must cover the pixel values that
  // occur, and out needs room for count entries.
  for (int i = 0; i < count; ++i) out[i] = inkOf(palette[i], colourPrinting, colourCorrection);
}
