// The pixel work of the brush transforms on small grids, exact to the pixel: resampling,
// flips, quarter turns, shears and turns by any angle.
#include <gtest/gtest.h>

#include <string>

#include "brush/grid_transforms.h"

namespace {

// Rows of characters as a grid and back; '.' is colour 0.
PixelGrid grid(std::initializer_list<const char*> rows) {
  PixelGrid g;
  const int w = int(std::string(*rows.begin()).size());
  g.resize(w, int(rows.size()));
  int y = 0;
  for (const char* r : rows) {
    for (int x = 0; x < w; ++x) g.row(y)[x] = uint8_t(r[x] == '.' ? 0 : r[x]);
    ++y;
  }
  return g;
}

std::string art(const PixelGrid& g) {
  std::string out;
  for (int y = 0; y < g.h; ++y) {
    for (int x = 0; x < g.w; ++x) out += g.at(x, y) ? char(g.at(x, y)) : '.';
    out += '\n';
  }
  return out;
}

// A w x h grid of distinct non-zero values.
PixelGrid numbered(int w, int h) {
  PixelGrid g;
  g.resize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) g.row(y)[x] = uint8_t(1 + (y * w + x) % 255);
  return g;
}

constexpr Turn kQuarter{0, 0x10000};
constexpr Turn kHalf{-0x10000, 0};
constexpr Turn kThreeQuarters{0, -0x10000};

PixelGrid turned(const PixelGrid& src, const Turn& t) {
  PixelGrid dst;
  int w = 0, h = 0;
  turnedSize(src.w, src.h, t, &w, &h);
  dst.resize(w, h);
  EXPECT_TRUE(turnGrid(src, t, 0, dst, nullptr));
  return dst;
}

TEST(BrushGrid, ScalingTakesTheNearestSourcePixelFromTheLeft) {
  const PixelGrid src = grid({"abc", "def"});
  PixelGrid dst;
  dst.resize(5, 3);
  scaleGrid(src, dst);
  // Columns floor(k * 3 / 5) = 0 0 1 1 2, rows floor(k * 2 / 3) = 0 0 1.
  EXPECT_EQ(art(dst), "aabbc\naabbc\nddeef\n");
  PixelGrid small;
  small.resize(2, 1);
  scaleGrid(src, small);
  EXPECT_EQ(art(small), "ab\n");
}

TEST(BrushGrid, HalvingThenDoublingFromTheSameSourceIsNotWhatTheBaseCopyIsFor) {
  // Halving loses columns; doubling the half does not bring them back. The brush keeps a
  // base copy for that reason: both sizes are resampled from it.
  const PixelGrid src = grid({"abcd"});
  PixelGrid half, back;
  half.resize(2, 1);
  scaleGrid(src, half);
  back.resize(4, 1);
  scaleGrid(half, back);
  EXPECT_EQ(art(back), "aacc\n");
  PixelGrid again;
  again.resize(4, 1);
  scaleGrid(src, again);
  EXPECT_EQ(art(again), "abcd\n");
}

TEST(BrushGrid, FlipsAndQuarterTurns) {
  PixelGrid g = grid({"ab.", "cde"});
  flipColumns(g);
  EXPECT_EQ(art(g), ".ba\nedc\n");
  flipRows(g);
  EXPECT_EQ(art(g), "edc\n.ba\n");
  // A 3 x 2 grid turned clockwise is 2 x 3 with the old top-left pixel at its top-right.
  PixelGrid t;
  EXPECT_TRUE(turnClockwise(grid({"abc", "def"}), t, nullptr));
  EXPECT_EQ(art(t), "da\neb\nfc\n");
}

TEST(BrushGrid, TwoFlipsAndFourTurnsGiveTheGridBack) {
  const PixelGrid first = numbered(7, 4);
  PixelGrid g = first;
  flipColumns(g);
  flipColumns(g);
  EXPECT_EQ(g.px, first.px);
  flipRows(g);
  flipRows(g);
  EXPECT_EQ(g.px, first.px);
  for (int i = 0; i < 4; ++i) {
    PixelGrid t;
    ASSERT_TRUE(turnClockwise(g, t, nullptr));
    g = t;
  }
  EXPECT_EQ(g.w, 7);
  EXPECT_EQ(g.px, first.px);
}

TEST(BrushGrid, AStopBetweenColumnsEndsTheTurn) {
  PixelGrid t;
  EXPECT_FALSE(turnClockwise(numbered(4, 3), t, [] { return true; }));
}

TEST(BrushGrid, ShearsKeepTheFirstRowAndMoveTheLast) {
  const PixelGrid src = grid({"ab", "cd", "ef", "gh"});
  PixelGrid g;
  shearGrid(src, 0, false, 0, g);
  EXPECT_EQ(g.px, src.px);
  // The accumulator starts at half the height, 2, and gains 2 after each row; the offset
  // moves each time it passes 4: after rows 1 and 3, the second move past the last row.
  shearGrid(src, 2, false, 0, g);
  EXPECT_EQ(art(g), "ab..\ncd..\n.ef.\n.gh.\n");
  shearGrid(src, -2, false, 0, g);
  EXPECT_EQ(art(g), "..ab\n..cd\n.ef.\n.gh.\n");
  // Up and down the columns move: starting at 2, gaining 1, passing 4 after column 2.
  shearGrid(grid({"abcd", "efgh"}), 1, true, 0, g);
  EXPECT_EQ(art(g), "abc.\nefgd\n...h\n");
}

TEST(BrushGrid, AShearOfMinusFiveOnABrushTenHighWidensItByFiveAndMovesTheTopRowRight) {
  PixelGrid g;
  shearGrid(numbered(3, 10), -5, false, 0, g);
  EXPECT_EQ(g.w, 8);
  EXPECT_EQ(g.h, 10);
  EXPECT_EQ(g.at(5, 0), 1);  // the top row starts five pixels in
  EXPECT_EQ(g.at(4, 0), 0);
  // The rows move back two at a time: the bottom row one pixel from the left edge.
  EXPECT_EQ(g.at(4, 2), 7);
  EXPECT_EQ(g.at(0, 9), 0);
  EXPECT_EQ(g.at(1, 9), 28);
}

TEST(BrushGrid, TurnedSizes) {
  struct Case {
    Turn t;
    int w, h;
  };
  // 33 degrees: cos 0.8387 (54965), sin 0.5446 (35693).
  const Case cases[] = {{Turn{}, 10, 20}, {kQuarter, 20, 10}, {kHalf, 10, 20}, {Turn{54965, 35693}, 19, 22}};
  for (const Case& c : cases) {
    int w = 0, h = 0;
    turnedSize(10, 20, c.t, &w, &h);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
  }
}

TEST(BrushGrid, TurnsByQuartersAreExact) {
  const PixelGrid src = numbered(5, 3);
  EXPECT_EQ(turned(src, Turn{}).px, src.px);
  PixelGrid quarter;
  turnClockwise(src, quarter, nullptr);
  EXPECT_EQ(turned(src, kQuarter).px, quarter.px);
  PixelGrid half = src;
  flipColumns(half);
  flipRows(half);
  EXPECT_EQ(turned(src, kHalf).px, half.px);
  PixelGrid three = quarter;
  flipColumns(three);
  flipRows(three);
  EXPECT_EQ(turned(src, kThreeQuarters).px, three.px);
}

TEST(BrushGrid, ATurnLeavesTheCornersOutsideTheSourceTransparent) {
  PixelGrid src;
  src.resize(9, 9);
  src.fill(7);
  // 45 degrees: the box is 13 x 13 and its corners lie outside the turned square.
  const PixelGrid t = turned(src, Turn{46341, 46341});
  ASSERT_EQ(t.w, 13);
  EXPECT_EQ(t.at(0, 0), 0);
  EXPECT_EQ(t.at(12, 12), 0);
  EXPECT_EQ(t.at(6, 6), 7);
  EXPECT_EQ(t.at(6, 0), 7);  // the top corner of the diamond
}
}  // namespace
