// Pixels, spans, columns and lines on every layout and storage kind, against the model.
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"
#include "unit/raster/raster_test_support.h"

namespace rastertest {
namespace {

// Runs each drawing operation on a raster and, in plain loops, on a simple array of colours, then
// compares the two. A Surface holds both sides: raster calls add the origin x0, y0, while the
// model in s.at counts from 0. mismatch returns an empty string when they agree, and it looks at
// the whole surface, so stray writes outside the target are found too. Because the model carries
// over from step to step, each change to the raster must be repeated in it before the next
// comparison.
struct RasterDraw : ::testing::TestWithParam<LayoutKind> {
  RasterDraw() : rig(std::get<0>(GetParam())) {}
  void SetUp() override {
    ASSERT_TRUE(makeSurface(s, std::get<1>(GetParam()), 40, 9));
    scramble(s, 7);
  }
  void TearDown() override { freeSurface(s); }
  // The colour wraps at the number the layout has, so callers can pass a running counter; the
  // model must use the same c % colours().
  const uint16_t* pattern(int c) { return colourPattern[c % colours()]; }
  MachineRig rig;
  Surface s;
};

TEST_P(RasterDraw, PixelsReadBackWhatWasWritten) { EXPECT_EQ(mismatch(s), ""); }

TEST_P(RasterDraw, SpanFillReplacesOnlyTheSpan) {
  // Same word, whole words, word edges, single pixels, the whole width.
  const int spans[][2] = {{3, 5}, {0, 0}, {16, 31}, {15, 16}, {7, 8}, {1, 38}, {0, 39}, {31, 31}};
  int c = 1;
  for (const auto& sp : spans) {
    // The counter picks the row as well as the colour, so the eight spans land on rows 1 to 8 and
    // don't cover each other.
    const int y = c % s.h;
    spanFill(s.r, s.x0 + sp[0], s.x0 + sp[1], s.y0 + y, pattern(c));
    for (int i = sp[0]; i <= sp[1]; ++i) s.at(i, y) = c % colours();
    ASSERT_EQ(mismatch(s), "") << sp[0] << ".." << sp[1];
    ++c;
  }
}

TEST_P(RasterDraw, SpanXorTwiceRestores) {
  const int spans[][2] = {{2, 3}, {0, 39}, {9, 25}};
  for (const auto& sp : spans) {
    // colours() - 1 has all colour bits set, so the XOR flips each bit of a pixel: with 16
    // colours, 5 becomes 10.
    spanXor(s.r, s.x0 + sp[0], s.x0 + sp[1], s.y0 + 4, pattern(colours() - 1));
    for (int i = sp[0]; i <= sp[1]; ++i) s.at(i, 4) ^= colours() - 1;
    ASSERT_EQ(mismatch(s), "");
    spanXor(s.r, s.x0 + sp[0], s.x0 + sp[1], s.y0 + 4, pattern(colours() - 1));
    for (int i = sp[0]; i <= sp[1]; ++i) s.at(i, 4) ^= colours() - 1;
    ASSERT_EQ(mismatch(s), "");
  }
}

TEST_P(RasterDraw, ColumnsFillAndXor) {
  // The ends are given in reverse, 7 before 1: either order must fill the same rows, both ends
  // included.
  columnFill(s.r, s.x0 + 6, s.y0 + 7, s.y0 + 1, pattern(1));
  for (int j = 1; j <= 7; ++j) s.at(6, j) = 1;
  EXPECT_EQ(mismatch(s), "");
  columnXor(s.r, s.x0 + 17, s.y0, s.y0 + 8, pattern(colours() - 1));
  for (int j = 0; j <= 8; ++j) s.at(17, j) ^= colours() - 1;
  EXPECT_EQ(mismatch(s), "");
}

TEST_P(RasterDraw, XorLineTwiceRestoresAndPlotsEveryPoint) {
  PlotTarget target{&s.r, PLOT_XOR, uint16_t(colours() - 1)};
  plotTarget = &target;
  // Slanted lines in both directions, a vertical one drawn upwards, a horizontal one and a single
  // point.
  const int lines[][4] = {{0, 0, 39, 8}, {30, 1, 2, 7}, {5, 8, 5, 0}, {3, 4, 20, 4}, {12, 2, 12, 2}};
  for (const auto& l : lines) {
    xorLine(s.x0 + l[0], s.y0 + l[1], s.x0 + l[2], s.y0 + l[3]);
    xorLine(s.x0 + l[0], s.y0 + l[1], s.x0 + l[2], s.y0 + l[3]);
    ASSERT_EQ(mismatch(s), "") << l[0] << "," << l[1];
  }
  // A horizontal line of length n plots n + 1 pixels.
  target.mode = PLOT_REPLACE;
  // Drawing twice with XOR would also balance if the line skipped pixels, so a replacing line is
  // compared pixel by pixel: 3 to 20 is 18 pixels.
  target.colour = 1;
  xorLine(s.x0 + 3, s.y0 + 4, s.x0 + 20, s.y0 + 4);
  for (int i = 3; i <= 20; ++i) s.at(i, 4) = 1;
  EXPECT_EQ(mismatch(s), "");
  // The global points at a local variable and must not outlive it.
  plotTarget = nullptr;
}

TEST_P(RasterDraw, CopyWithinOneRasterOverlapsBothWays) {
  struct Move {
    int sx, sy, dx, dy, w, h;
  } moves[] = {{0, 0, 0, 1, 40, 8},  {0, 1, 0, 0, 40, 8},  {0, 0, 3, 0, 30, 9}, {9, 0, 4, 0, 31, 9},
               {2, 2, 3, 3, 17, 5},  {20, 5, 13, 3, 19, 4}, {1, 0, 17, 1, 23, 8}, {8, 1, 8, 0, 16, 3},
               // inside one destination word
               {4, 1, 2, 2, 3, 4},   {30, 0, 33, 5, 1, 2},  {0, 3, 9, 3, 2, 1}};
  for (const Move& mv : moves) {
    // Source and destination share memory, so the copy direction matters. The first move shifts 8
    // rows down by one: going from the top, it would overwrite row 1 before reading it.
    rasterCopy(s.r, s.x0 + mv.sx, s.y0 + mv.sy, s.r, s.x0 + mv.dx, s.y0 + mv.dy, mv.w, mv.h);
    // The expected pixels come from a snapshot, because updating the model in place would have the
    // same overlap problem.
    const std::vector<int> before = s.model;
    for (int j = 0; j < mv.h; ++j)
      for (int i = 0; i < mv.w; ++i) s.at(mv.dx + i, mv.dy + j) = before[size_t((mv.sy + j) * s.w + mv.sx + i)];
    ASSERT_EQ(mismatch(s), "") << mv.sx << "," << mv.sy << " -> " << mv.dx << "," << mv.dy;
  }
}

TEST_P(RasterDraw, CopyBetweenRastersAtAnyBitOffset) {
  Surface other;
  ASSERT_TRUE(makeSurface(other, Kind::Memory, 40, 9));
  scramble(other, 3);
  const int offsets[][2] = {{0, 0}, {1, 0}, {0, 7}, {5, 12}, {15, 2}, {3, 16}};
  for (const auto& o : offsets) {
    rasterCopy(other.r, other.x0 + o[0], other.y0 + 1, s.r, s.x0 + o[1], s.y0 + 2, 21, 6);
    for (int j = 0; j < 6; ++j)
      for (int i = 0; i < 21; ++i) s.at(o[1] + i, 2 + j) = other.at(o[0] + i, 1 + j);
    ASSERT_EQ(mismatch(s), "") << o[0] << " -> " << o[1];
    // Copies back with the two offsets exchanged, so each pair tests shifts in both directions,
    // and with other storage kinds as the source.
    rasterCopy(s.r, s.x0 + o[1], s.y0, other.r, other.x0 + o[0], other.y0 + 3, 19, 6);
    for (int j = 0; j < 6; ++j)
      for (int i = 0; i < 19; ++i) other.at(o[0] + i, 3 + j) = s.at(o[1] + i, j);
    ASSERT_EQ(mismatch(other), "") << o[1] << " -> " << o[0];
  }
  freeSurface(other);
}

TEST_P(RasterDraw, AlignedCopyAndExchangeMoveWholeBytes) {
  Surface other;
  ASSERT_TRUE(makeSurface(other, Kind::Memory, 40, 9));
  scramble(other, 11);
  // Both origins on a pixel-in-byte position that matches: whole bytes 8 pixels apart.
  const int ppb = pixelLayout.pixelsPerByte;
  // Adding 8 - x0 % ppb brings the start to a byte boundary: with 8 pixels a byte and x0 = 3, sx
  // is 5 and the copy starts at 8. The width is three whole bytes.
  const int sx = 8 - (s.x0 % ppb), dx = 8 - (other.x0 % ppb), w = 3 * ppb;
  rasterCopyAligned(s.r, s.x0 + sx, s.y0 + 1, other.r, other.x0 + dx, other.y0 + 2, w, 5, false);
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < w; ++i) other.at(dx + i, 2 + j) = s.at(sx + i, 1 + j);
  ASSERT_EQ(mismatch(other), "");
  scramble(other, 12);
  const std::vector<int> mine = s.model, theirs = other.model;
  // The last argument turns the copy into an exchange, so both models have to be updated, each
  // from the other's contents before the call.
  rasterCopyAligned(s.r, s.x0 + sx, s.y0 + 2, other.r, other.x0 + dx, other.y0 + 1, w, 6, true);
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < w; ++i) {
      other.at(dx + i, 1 + j) = mine[size_t((2 + j) * s.w + sx + i)];
      s.at(sx + i, 2 + j) = theirs[size_t((1 + j) * other.w + dx + i)];
    }
  EXPECT_EQ(mismatch(other), "");
  EXPECT_EQ(mismatch(s), "");
  freeSurface(other);
}

// Runs the whole set once for each pairing of a layout with a storage kind.
INSTANTIATE_TEST_SUITE_P(Layouts, RasterDraw, ::testing::Combine(::testing::ValuesIn(kLayouts), ::testing::ValuesIn(kKinds)),
                         layoutKindName);

}  // namespace
}  // namespace rastertest
