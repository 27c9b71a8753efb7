// The default palettes and cycling ranges of every colour count, the contrast rule, the
// snapped colours the 6-bit hardware shows, and the EGA values of the 16-colour hardware.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "display/palette.h"

namespace {

constexpr PaletteEntry kUntouched = 0x123456;

std::vector<PaletteEntry> defaults(int colourCount) {
  std::vector<PaletteEntry> p(PALETTE_SIZE, kUntouched);
  paletteDefaultEntries(p.data(), colourCount);
  return p;
}

int red(PaletteEntry c) { return int(c >> 16) & 0xFF; }
int green(PaletteEntry c) { return int(c >> 8) & 0xFF; }
int blue(PaletteEntry c) { return int(c) & 0xFF; }

TEST(PaletteDefaults, SmallCountsAndTheEntriesBeyondThem) {
  const std::vector<PaletteEntry> two = defaults(2);
  EXPECT_EQ(two[0], 0x000000u);
  EXPECT_EQ(two[1], 0xFFFFFFu);
  EXPECT_EQ(two[2], kUntouched);
  const std::vector<PaletteEntry> four = defaults(4);
  EXPECT_EQ(std::vector<PaletteEntry>(four.begin(), four.begin() + 5),
            (std::vector<PaletteEntry>{0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF, kUntouched}));
  const std::vector<PaletteEntry> sixteen = defaults(16);
  EXPECT_EQ(std::vector<PaletteEntry>(sixteen.begin(), sixteen.begin() + 16),
            std::vector<PaletteEntry>(standardColours, standardColours + 16));
  EXPECT_EQ(sixteen[16], kUntouched);
}

TEST(PaletteDefaults, TheStandardColours) {
  EXPECT_EQ(standardColours[6], 0xAA5500u);  // brown, not dark yellow
  EXPECT_EQ(standardColours[8], 0x555555u);
  EXPECT_EQ(standardColours[15], 0xFFFFFFu);
}

struct Anchor {
  int index;
  PaletteEntry colour;
};

TEST(PaletteDefaults, The256TableRampEnds) {
  const std::vector<PaletteEntry> p = defaults(256);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], standardColours[i]) << i;
  const Anchor anchors[] = {
      {16, 0xEFEFEF},  {31, 0x232323},  {32, 0xFF0000},  {47, 0x400000},  {48, 0xFFDADA},
      {55, 0xFF0000},  {56, 0xFCA85C},  {63, 0x9C4C00},  {64, 0xFCFCD8},  {79, 0x404000},
      {96, 0x00FF00},  {112, 0xDAFFFF}, {127, 0x004040}, {144, 0x0000FF}, {159, 0x000040},
      {192, 0xFFEADF}, {223, 0x2A200F}, {232, 0xC72B2B}, {254, 0xC72B2B}, {255, 0xFFFFFF},
  };
  for (const Anchor& a : anchors) EXPECT_EQ(p[a.index], a.colour) << a.index;
  for (int i = 224; i < 232; ++i) EXPECT_EQ(p[i], 0u) << i;
}

// The ramps the default ranges cycle run from light to dark without repeating a colour.
TEST(PaletteDefaults, RampsDarkenStepByStep) {
  const std::vector<PaletteEntry> p = defaults(256);
  const int firsts[] = {16, 32, 96, 144};
  for (int first : firsts) {
    for (int i = first + 1; i < first + 16; ++i) {
      const int before = red(p[i - 1]) + green(p[i - 1]) + blue(p[i - 1]);
      EXPECT_LT(red(p[i]) + green(p[i]) + blue(p[i]), before) << i;
    }
  }
  for (int i = 16; i < 32; ++i) {
    EXPECT_EQ(red(p[i]), green(p[i])) << i;
    EXPECT_EQ(green(p[i]), blue(p[i])) << i;
  }
}

TEST(PaletteDefaults, HueCircleOfMediumSaturation) {
  const std::vector<PaletteEntry> p = defaults(256);
  std::set<PaletteEntry> distinct;
  for (int i = 232; i <= 254; ++i) {
    for (int c : {red(p[i]), green(p[i]), blue(p[i])}) {
      EXPECT_GE(c, 0x2B) << i;
      EXPECT_LE(c, 0xC7) << i;
    }
    distinct.insert(p[i]);
  }
  EXPECT_EQ(distinct.size(), 22u);  // 23 entries, the last one back at the first
  EXPECT_NE(p[243], p[232]);        // halfway round: far from red
  EXPECT_LT(red(p[243]), green(p[243]));
}

struct RangeCase {
  int colourCount;
  std::vector<std::pair<int, int>> used;  // low, high of ranges 0.. in use
};

TEST(PaletteDefaults, CycleRangesOfEveryCount) {
  const RangeCase cases[] = {
      {2, {{0, 1}}},
      {4, {{1, 2}}},
      {16, {{1, 3}}},
      {256, {{16, 31}, {32, 47}, {96, 111}, {144, 159}}},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.colourCount);
    CycleRange ranges[CYCLE_RANGE_COUNT];
    for (CycleRange& r : ranges) r = CycleRange{7, 9, 2, 40, 50};
    cycleRangesDefault(ranges, c.colourCount);
    for (int i = 0; i < CYCLE_RANGE_COUNT; ++i) {
      const CycleRange& r = ranges[i];
      EXPECT_EQ(r.phase, 0) << i;
      EXPECT_EQ(r.rate, 0) << i;
      EXPECT_EQ(r.flags, 0) << i;
      const std::pair<int, int> expected = size_t(i) < c.used.size() ? c.used[size_t(i)] : std::pair{0, 0};
      EXPECT_EQ(std::pair(int(r.low), int(r.high)), expected) << i;
    }
  }
}

struct ContrastCase {
  PaletteEntry first, last;
  PaletteEntry firstAfter, lastAfter;
};

// Only the last colour ever changes, to white or black, whichever is farther from the
// first: the first is most pictures' background.
TEST(PaletteContrast, LastColourMovesAwayFromTheFirst) {
  const ContrastCase cases[] = {
      {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF},  // already apart
      {0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000},
      {0x000000, 0x555555, 0x000000, 0x555555},  // a sum of exactly 255 is enough
      {0x000000, 0x555554, 0x000000, 0xFFFFFF},  // 254: too near
      {0x101010, 0x000000, 0x101010, 0xFFFFFF},  // both near black: white
      {0xFFFFFF, 0xF0F0F0, 0xFFFFFF, 0x000000},  // both near white: black, the first stays
      {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x000000},
      {0xA0A0A0, 0x808080, 0xA0A0A0, 0x000000},  // 480 from black, 285 from white
      {0x7F7F7F, 0x808080, 0x7F7F7F, 0xFFFFFF},  // 381 from black, 384 from white
      {0x808080, 0x7F7F7F, 0x808080, 0x000000},  // 384 from black, 381 from white
      {0xFF0000, 0xE00010, 0xFF0000, 0xFFFFFF},  // a full red is nearer to black
      {0x00FFFF, 0x10F0F0, 0x00FFFF, 0x000000},
  };
  for (int count : {2, 16, 256}) {
    for (const ContrastCase& c : cases) {
      SCOPED_TRACE(testing::Message() << count << " colours, " << std::hex << c.first << " " << c.last);
      std::vector<PaletteEntry> p(PALETTE_SIZE, kUntouched);
      p[0] = c.first;
      p[size_t(count - 1)] = c.last;
      paletteKeepContrast(p.data(), count);
      EXPECT_EQ(p[0], c.firstAfter);
      EXPECT_EQ(p[size_t(count - 1)], c.lastAfter);
      if (count > 2) {
        EXPECT_EQ(p[1], kUntouched);
      }
      if (count < PALETTE_SIZE) {
        EXPECT_EQ(p[size_t(count)], kUntouched);
      }
    }
  }
}

struct SnapCase {
  int r, g, b;
  PaletteEntry shown;
};

TEST(PaletteSnap, LowComponentsVanishOthersGetTheDroppedBits) {
  const SnapCase cases[] = {
      {0, 1, 3, 0x000000},     {4, 5, 6, 0x070707},     {7, 8, 252, 0x070BFF},
      {255, 128, 64, 0xFF8343}, {0xAA, 0x55, 0x00, 0xAB5700},
  };
  for (const SnapCase& c : cases) {
    EXPECT_EQ(paletteSnap(c.r, c.g, c.b), c.shown) << c.r << " " << c.g << " " << c.b;
  }
}

struct EgaCase {
  PaletteEntry rgb;
  uint8_t value;         // 64-colour hardware
  int nearest;           // standard colour
  uint8_t standardValue; // 16-colour hardware
};

TEST(PaletteEga, ValuesOfBothPaletteKinds) {
  const EgaCase cases[] = {
      {0x000000, 0x00, 0, 0},   {0xFFFFFF, 0x3F, 15, 63}, {0x0000AA, 0x01, 1, 1},
      {0xAA5500, 0x14, 6, 6},   {0x555555, 0x38, 8, 56},  {0x55FFFF, 0x3B, 11, 59},
      {0x800000, 0x04, 4, 4},   {0x400000, 0x20, 0, 0},   {0xC0C0C0, 0x3F, 7, 7},
      {0x000055, 0x08, 0, 0},   // as near to black as to blue: the lower index wins
      {0xFF8000, 0x26, 6, 6},   // as near to brown as to light red: brown
  };
  for (const EgaCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.rgb);
    EXPECT_EQ(egaValue(c.rgb), c.value);
    EXPECT_EQ(nearestStandardColour(c.rgb), c.nearest);
    EXPECT_EQ(standardEgaValue(c.rgb), c.standardValue);
  }
}

// The EGA's own default registers are the standard colours' values.
TEST(PaletteEga, StandardColoursGiveTheEgaDefaultRegisters) {
  const uint8_t egaDefault[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                  0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(egaValue(standardColours[i]), egaDefault[i]) << i;
}

}  // namespace
