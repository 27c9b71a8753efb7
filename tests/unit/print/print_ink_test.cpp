// Colour to ink and the dither matrices.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "print/print_ink.h"

namespace {

using Inks = std::array<int, 3>;

// Checks how a palette colour becomes three ink amounts from 0 to 64, and how an amount becomes
// dots in an 8 x 8 dither cell. One helper flattens the amounts into an array that compares whole,
// the other counts a cell's dots. Amounts and dots share one scale, so a count can be checked
// directly against an amount.
Inks inks(PaletteEntry c, bool colour, bool correction) {
  const InkAmounts a = inkOf(c, colour, correction);
  return {a.ink[0], a.ink[1], a.ink[2]};
}

int dotsOfCell(const DitherMatrix& m, uint8_t amount) {
  int n = 0;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) n += inkDot(m, r, c, amount) ? 1 : 0;
  }
  return n;
}

TEST(PrintInk, WhitePrintsNothingAndBlackEverything) {
  for (bool colour : {false, true}) {
    EXPECT_EQ(inks(0xFFFFFF, colour, true), (Inks{0, 0, 0}));
    EXPECT_EQ(inks(0x000000, colour, true), (Inks{64, 64, 64}));
  }
  EXPECT_EQ(dotsOfCell(kDitherFine, 0), 0);
  EXPECT_EQ(dotsOfCell(kDitherFine, 64), 64);
}

TEST(PrintInk, MidGreyPrints31DotsOfEveryCell) {
  EXPECT_EQ(inks(0x808080, false, false)[0], 31);
  // With each threshold held once, an amount of n sets n dots of the 64, so both matrices must
  // give 31 whatever their pattern.
  EXPECT_EQ(dotsOfCell(kDitherFine, 31), 31);
  EXPECT_EQ(dotsOfCell(kDitherCoarse, 31), 31);
}

// Full red, green and blue take away cyan, magenta and yellow in turn. In 0x804040 the 0x80 leaves
// 31 of cyan, and each 0x40 leaves 47 of magenta or yellow.
TEST(PrintInk, ColoursToCyanMagentaAndYellow) {
  struct Case {
    PaletteEntry colour;
    bool correction;
    Inks expected;
  } cases[] = {
      {0xFF0000, false, {0, 64, 64}},   // red: magenta and yellow
      {0x00FF00, false, {64, 0, 64}},   // green: cyan and yellow
      {0x0000FF, false, {64, 64, 0}},   // blue: cyan and magenta
      {0xFFFF00, false, {0, 0, 64}},    // yellow
      {0x00FFFF, false, {64, 0, 0}},    // cyan
      {0xFF00FF, false, {0, 64, 0}},    // magenta
      {0x0000FF, true, {64, 32, 0}},    // corrected blue: half the magenta
      {0xFF00FF, true, {0, 64, 0}},     // corrected magenta stays magenta
      {0x804040, false, {31, 47, 47}},  // a dark red: black in every ink plus red
  };
  for (const Case& c : cases) {
    EXPECT_EQ(inks(c.colour, true, c.correction), c.expected) << std::hex << c.colour << " " << c.correction;
  }
}

TEST(PrintInk, MonochromeWeighsTheComponents) {
  // Levels 64, 0, 0: (33 x 64 + 50) / 100 = 21, so 43 of black.
  EXPECT_EQ(inks(0xFF0000, false, false), (Inks{43, 43, 43}));
  EXPECT_EQ(inks(0x00FF00, false, true)[0], 32);
  EXPECT_EQ(inks(0x0000FF, false, true)[0], 53);
}

TEST(PrintInk, MatricesHoldEveryThresholdOnce) {
  for (const DitherMatrix* m : {&kDitherFine, &kDitherCoarse}) {
    std::array<int, 64> seen{};
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) ++seen[(*m)[r][c]];
    }
    // There are 64 entries for 64 counters, so a 1 in each means that no threshold from 0 to 63 is
    // missing or doubled.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
  }
}

TEST(PrintInk, TheFineMatrixFrom200DotsPerInch) {
  // Comparing addresses requires the shared matrix itself, not a copy. One fine direction is
  // enough: 120 x 216 passes by its second number.
  EXPECT_EQ(&ditherMatrixFor(300, 300), &kDitherFine);
  EXPECT_EQ(&ditherMatrixFor(240, 72), &kDitherFine);
  EXPECT_EQ(&ditherMatrixFor(120, 216), &kDitherFine);
  EXPECT_EQ(&ditherMatrixFor(180, 180), &kDitherCoarse);
  EXPECT_EQ(&ditherMatrixFor(199, 199), &kDitherCoarse);
}

TEST(PrintInk, TheTableHoldsEveryPaletteColour) {
  const PaletteEntry palette[3] = {0x000000, 0xFFFFFF, 0x808080};
  InkAmounts table[3];
  inkTable(palette, 3, false, false, table);
  EXPECT_EQ(table[0].ink[0], 64);
  EXPECT_EQ(table[1].ink[0], 0);
  EXPECT_EQ(table[2].ink[0], 31);
}

}  // namespace
