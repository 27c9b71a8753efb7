// The palette requester's operations on its working copies, its gradient sample's colours,
// and the random numbers of spatter.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "display/colour_cycling.h"
#include "display/random_numbers.h"
#include "requesters/dialogs/gradient_sample.h"
#include "requesters/dialogs/palette_edit.h"

namespace {

// Entry i is the grey 0x010101 * i, so no two entries are equal and a colour found in another
// place tells which index it came from.
PaletteWork numbered() {
  PaletteWork w{};
  for (int i = 0; i < PALETTE_SIZE; ++i) w.palette[i] = PaletteEntry(0x010101 * i);
  return w;
}

CycleRange rangeOf(int low, int high, int flags = 0) {
  CycleRange r;
  r.low = uint8_t(low);
  r.high = uint8_t(high);
  r.flags = int16_t(flags);
  return r;
}

bool same(const PaletteWork& a, const PaletteWork& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(PaletteEdit, ExchangeTwiceIsTheIdentity) {
  const PaletteWork start = numbered();
  PaletteWork w = start;
  swapColours(w, 3, 200);
  EXPECT_EQ(w.palette[3], start.palette[200]);
  EXPECT_EQ(w.palette[200], start.palette[3]);
  swapColours(w, 3, 200);
  EXPECT_TRUE(same(w, start));
  // The range goes in before the snapshot is taken, so the comparison at the end also shows that
  // the exchange leaves the range's own ends alone. Its ten colours 10..19 trade places with
  // 100..109, hence 19 against 109.
  w.ranges[2] = rangeOf(10, 19);
  const PaletteWork ranged = w;
  swapRangeColours(w, 2, 100, 256);
  EXPECT_EQ(w.palette[100], ranged.palette[10]);
  EXPECT_EQ(w.palette[19], ranged.palette[109]);
  swapRangeColours(w, 2, 100, 256);
  EXPECT_TRUE(same(w, ranged));
}

TEST(PaletteEdit, CopyGivesThePickedColourTheCurrentOnesValue) {
  PaletteWork w = numbered();
  copyColour(w, 7, 9);
  EXPECT_EQ(w.palette[9], w.palette[7]);
  EXPECT_EQ(w.palette[8], 0x080808u);
}

// The block is cut where the target runs past the colour count. With 16 colours, range 2..5 put at
// 14 has room for two: 14 takes 2 and 15 takes 3, while 16 and 17 keep their values although the
// array goes on.
TEST(PaletteEdit, RangeOperationsClipAtTheLastColour) {
  struct Case {
    int low, high, to, colours;
    bool swap;
    int moved;  // colours from `to` on that change
  };
  const Case cases[] = {
      {2, 5, 14, 16, false, 2},
      {2, 5, 8, 16, false, 4},
      {2, 5, 14, 16, true, 2},
      {0, 255, 250, 256, false, 6},
  };
  for (const Case& c : cases) {
    const PaletteWork start = numbered();
    PaletteWork w = start;
    w.ranges[0] = rangeOf(c.low, c.high);
    if (c.swap) {
      swapRangeColours(w, 0, c.to, c.colours);
    } else {
      copyRangeColours(w, 0, c.to, c.colours);
    }
    for (int i = 0; i < PALETTE_SIZE; ++i) {
      PaletteEntry expected = start.palette[i];
      if (i >= c.to && i < c.to + c.moved) expected = start.palette[c.low + i - c.to];
      // An exchange is cut to the same length on both sides: 2 and 3 take the colours of 14 and
      // 15, and 4 and 5 stay.
      if (c.swap && i >= c.low && i < c.low + c.moved) expected = start.palette[c.to + i - c.low];
      EXPECT_EQ(w.palette[i], expected) << "colour " << i << " copying to " << c.to;
    }
  }
}

// Overlapping blocks move as through a buffer.
TEST(PaletteEdit, OverlappingCopyTakesTheColoursAsTheyWere) {
  const PaletteWork start = numbered();
  PaletteWork w = start;
  w.ranges[1] = rangeOf(10, 15);
  // Range 10..15 goes to 12..17, so 12..15 are source and target at once. Copying upwards in place
  // would give 14 the new value of 12, that is colour 10 instead of colour 12.
  copyRangeColours(w, 1, 12, 256);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(w.palette[12 + k], start.palette[10 + k]) << k;
}

TEST(PaletteEdit, BuildTakesTheColoursInAscendingOrder) {
  PaletteWork w = numbered();
  buildRange(w, 4, 40, 20);
  EXPECT_EQ(w.ranges[4].low, 20);
  EXPECT_EQ(w.ranges[4].high, 40);
  buildRange(w, 4, 7, 9);
  EXPECT_EQ(w.ranges[4].low, 7);
  EXPECT_EQ(w.ranges[4].high, 9);
}

TEST(PaletteEdit, UndoExchangesWithTheCopyBeforeTheLastOperation) {
  PaletteEdit e{};
  const PaletteWork start = numbered();
  editBegin(e, start.palette, start.ranges, 256);
  EXPECT_FALSE(editChanged(e));
  // The copy must be taken before the operation: undo exchanges the working copy with it, and the
  // edited state then lies in the copy for the next undo.
  editRemember(e);
  swapColours(e.work, 1, 2);
  EXPECT_TRUE(editChanged(e));
  const PaletteWork edited = e.work;
  editUndo(e);
  EXPECT_TRUE(same(e.work, start));
  editUndo(e);
  EXPECT_TRUE(same(e.work, edited)) << "a second uNDo redoes";
}

// Without dithering or spatter a 16-colour range over 64 pixels shows 16 bands of 4.
TEST(GradientSample, PlainRangeGivesEqualBands) {
  const CycleRange r = rangeOf(16, 31, CRF_NO_DITHER);
  for (int x = 0; x < 64; ++x) EXPECT_EQ(gradientSampleColour(r, 0, 0, 64, x, 0), 16 + x / 4) << x;
  const CycleRange back = rangeOf(16, 31, CRF_NO_DITHER | CRF_REVERSE);
  for (int x = 0; x < 64; ++x) EXPECT_EQ(gradientSampleColour(back, 0, 0, 64, x, 0), 31 - x / 4) << x;
}

// The sample starts at x 30 and is one pixel wide, so its first and last pixel are the same; the
// first colour wins, even with a spatter of 2048.
TEST(GradientSample, OnePixelShowsTheFirstColour) {
  EXPECT_EQ(gradientSampleColour(rangeOf(5, 9), 0, 30, 1, 30, 0), 5);
  EXPECT_EQ(gradientSampleColour(rangeOf(5, 9, CRF_NO_DITHER), 2048, 30, 1, 30, 0), 5);
}

// Dithered, the ends are the range's first and last colours, the colours never leave the
// range, and no column jumps by more than one colour.
TEST(GradientSample, DitheredStaysInTheRangeAndSteps) {
  const CycleRange r = rangeOf(1, 3);
  std::set<int> seen;
  for (int y = 0; y < 8; ++y) {
    EXPECT_EQ(gradientSampleColour(r, 0, 0, 74, 0, y), 1);
    EXPECT_EQ(gradientSampleColour(r, 0, 0, 74, 73, y), 3);
    for (int x = 0; x < 74; ++x) {
      const int c = gradientSampleColour(r, 0, 0, 74, x, y);
      seen.insert(c);
      EXPECT_GE(c, 1);
      EXPECT_LE(c, 3);
    }
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(GradientSample, SpatterScattersOnlyWithoutDithering) {
  // A fresh state makes the random sequence, and so the count of scattered pixels, the same on
  // each run.
  randomState = RandomState{};
  const CycleRange plain = rangeOf(16, 31, CRF_NO_DITHER);
  int moved = 0;
  for (int x = 0; x < 64; ++x) {
    const int c = gradientSampleColour(plain, 64 * 256, 0, 64, x, 0);
    EXPECT_LE(std::abs(c - (16 + x / 4)), 5) << x;
    moved += c != 16 + x / 4;
  }
  EXPECT_GT(moved, 16);
}

// The first two numbers are sums of two 16-bit words with the carry dropped: 0xD736 + 0x3D52 =
// 0x11488 gives 0x1488.
TEST(RandomNumbers, AdditiveGenerator) {
  randomState = RandomState{};
  EXPECT_EQ(randomNext(), uint16_t(0xD736 + 0x3D52));
  EXPECT_EQ(randomNext(), uint16_t(0x97CF + 0x7F31));
  randomState = RandomState{};
  for (int i = 0; i < 1000; ++i) {
    const int v = randomBelow(7);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 7);
  }
  randomState = RandomState{};
  const uint16_t word = randomNext();
  randomState = RandomState{};
  // The state was reset, so the same word 0x1488 is drawn again. The limit 500 drops its low four
  // bits, leaving 328; the limit 2048 below keeps them, and 5256 % 2048 is 1160.
  EXPECT_EQ(randomBelow(500), ((word >> 4) & 0x7FFF) % 500);
  randomState = RandomState{};
  EXPECT_EQ(randomBelow(2048), (word & 0x7FFF) % 2048);
}
