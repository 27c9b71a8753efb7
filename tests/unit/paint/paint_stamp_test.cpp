// The stamp pipeline: spacing along a line, Cycle colour spreading, the masked blit of a
// brush at every alignment, and the sweeper painting what the stamps would.
#include "display/palette.h"
#include "paint/brush_select.h"
#include "paint/line_routines.h"
#include "paint/masked_blit.h"
#include "paint/stamp.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

// The points of a line that received paint, as their indices along it.
std::vector<int> paintedPoints(PaintRig& rig, int x0, int y0, int dx, int dy, int count) {
  std::vector<int> painted;
  for (int i = 0; i < count; ++i) {
    if (rig.onScreen(x0 + i * dx, y0 + i * dy) != 0) painted.push_back(i);
  }
  return painted;
}

struct SpacingCase {
  uint8_t kind;
  int n;
  int x1, y1;  // the line runs from (0, 0)
  std::vector<int> painted;
};

struct PaintSpacing : ::testing::Test {
  PaintSpacing() : rig(kLayouts[4]) {
    selectBrush(0);
    beginPermanent();
  }
  ~PaintSpacing() override {
    endPermanent();
    brushSpacing = BrushSpacing{};
  }
  PaintRig rig;
};

TEST_F(PaintSpacing, PointsStampedAlongALine) {
  const SpacingCase cases[] = {
      {SPACING_CONTINUOUS, 8, 6, 0, {0, 1, 2, 3, 4, 5, 6}},
      // 45 degrees: 5 diagonal steps make 7.07, 6 make 8.49, so every sixth point.
      {SPACING_EVERY_N, 8, 12, 12, {0, 6, 12}},
      {SPACING_EVERY_N, 3, 9, 0, {0, 3, 6, 9}},
      // One dot: the first point only; three on five points: both ends and the middle.
      {SPACING_TOTAL_DOTS, 1, 10, 0, {0}},
      {SPACING_TOTAL_DOTS, 3, 4, 0, {0, 2, 4}},
      {SPACING_TOTAL_DOTS, 2, 20, 20, {0, 20}},
  };
  for (const SpacingCase& c : cases) {
    rig.screenFill(0);
    brushSpacing = BrushSpacing{c.kind, int16_t(c.n)};
    drawLine(0, 0, c.x1, c.y1);
    const int count = std::max(c.x1, c.y1) + 1;
    EXPECT_EQ(paintedPoints(rig, 0, 0, c.x1 ? 1 : 0, c.y1 ? 1 : 0, count), c.painted) << int(c.kind) << " " << c.n;
  }
}

TEST_F(PaintSpacing, MoreDotsThanPointsStampSomePointsSeveralTimes) {
  // Five dots on three points: 1, 2 and 2 stamps; in complement the doubled ones cancel.
  setPaintMode(MODE_COMPLEMENT);
  brushSpacing = BrushSpacing{SPACING_TOTAL_DOTS, 5};
  drawLine(0, 0, 2, 0);
  EXPECT_EQ(paintedPoints(rig, 0, 0, 1, 0, 3), std::vector<int>({0}));
}

TEST_F(PaintSpacing, CycleSpreadsTheRangeOverALine) {
  paletteState.cycleRanges[0] = CycleRange{0, 0, 0, 1, 3};
  paletteState.currentRange = 0;
  setPaintMode(MODE_CYCLE);
  drawLine(0, 0, 9, 0);
  // Ten points, three colours: the step is a quarter colour per stamp.
  const int expect[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(rig.onScreen(i, 0), expect[i]) << i;
  EXPECT_EQ(picture.foregroundColour, 3);
  paletteState = PaletteState{};
}

struct PaintBlit : ::testing::TestWithParam<Layout> {
  PaintBlit() : rig(GetParam()) {}
  PaintRig rig;
};

TEST_P(PaintBlit, BrushStampsAtEveryAlignment) {
  const int colour = pixelLayout.colourCount - 2;
  picture.foregroundColour = uint16_t(colour);
  for (const BrushCode code : {BrushCode(0x1003), BrushCode(0x100A), BrushCode(0x2011)}) {
    selectBrush(code);
    Brush& b = currentBrush();
    const std::string art = shapeArt(b.image);
    const int w = b.image.bounds.w, h = b.image.bounds.h;
    for (int x = 12; x < 12 + 17; ++x) {
      rig.screenFill(0);
      stampAt(x, 15);
      for (int j = 0; j < h; ++j)
        for (int i = -1; i <= w; ++i) {
          const bool set = i >= 0 && i < w && art[size_t(j * (w + 1) + i)] == '#';
          ASSERT_EQ(rig.onScreen(x - b.handleX + i, 15 - b.handleY + j), set ? colour : 0)
              << std::hex << code << std::dec << " at x " << x << ", pixel " << i << "," << j;
        }
    }
  }
}

TEST_P(PaintBlit, ComplementTwiceRestores) {
  selectBrush(0x1005);
  setPaintMode(MODE_COMPLEMENT);
  for (int i = 0; i < 40; ++i) setPixel(rig.screen, (i * 7) % 72, 4 + (i * 5) % 44, i % pixelLayout.colourCount);
  const std::vector<int> before = rig.screenPixels();
  stampAt(21, 15);
  EXPECT_NE(rig.screenPixels(), before);
  stampAt(21, 15);
  EXPECT_EQ(rig.screenPixels(), before);
}

TEST_P(PaintBlit, SweeperPaintsWhatTheStampsWould) {
  const int lines[][4] = {{5, 5, 40, 5},  {40, 30, 5, 30}, {10, 3, 10, 35}, {20, 35, 20, 3}, {3, 3, 50, 36},
                          {50, 3, 3, 36}, {8, 30, 14, 2},  {30, 20, 30, 20}, {60, 2, 2, 6}};
  for (const BrushCode code : {BrushCode(0x1001), BrushCode(0x1004), BrushCode(0x2003), BrushCode(0)}) {
    selectBrush(code);
    beginPermanent();
    for (const auto& l : lines) {
      rig.screenFill(0);
      chooseLineRoutine();
      ASSERT_EQ(lineRoutine, code == 0 ? LINE_THIN : LINE_SWEEPER);
      drawSegment(l[0], l[1], l[2], l[3]);
      const std::vector<int> swept = rig.screenPixels();
      rig.screenFill(0);
      walkLine(l[0], l[1], l[2], l[3], stampAt);
      ASSERT_EQ(rig.screenPixels(), swept) << std::hex << code << std::dec << " line " << l[0] << "," << l[1];
    }
    endPermanent();
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintBlit, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
