// The ghost: drawn over the picture, moved without traces, taken away leaving the screen as
// it was; and choosing brushes and their sizes.
#include "paint/brush_select.h"
#include "paint/ghost.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

// Checks that the ghost brush can be drawn over a picture, moved and removed without changing it,
// and how brush codes turn into brushes, handles and sizes. The ghost tests run in each layout:
// they take a snapshot of the screen, move or replace the ghost, and compare the pixels with the
// snapshot. The choice tests use one layout and read the shared brushes and paintModes state after
// a request. The size key test calls nextSizeCode alone and needs no rig.
struct PaintGhost : ::testing::TestWithParam<Layout> {
  PaintGhost() : rig(GetParam()) {
    // The x term vanishes modulo 3, which leaves stripes: rows 0, 1 and 2 get the values 0, 2 and
    // 1, and so on down the screen.
    for (int y = 0; y < rig.screen.bounds.h; ++y)
      for (int x = 0; x < rig.screen.bounds.w; ++x) setPixel(rig.screen, x, y, (x * 3 + y * 5) % 3);
    picture.foregroundColour = uint16_t(pixelLayout.colourCount - 1);
  }
  PaintRig rig;
};

TEST_P(PaintGhost, MovesWithoutTracesAndLeavesNothing) {
  selectBrush(0x1004);
  const std::vector<int> before = rig.screenPixels();
  // Steps of one pixel, where old and new ghost overlap, mix with long jumps and places at the
  // edges. Points outside the visible area skip the check of the centre but not the one for
  // traces.
  const int path[][2] = {{20, 20}, {21, 20}, {25, 23}, {40, 30}, {2, 2}, {60, 38}, {61, 38}, {70, 50}, {30, 10}};
  for (const auto& p : path) {
    moveGhost(p[0], p[1]);
    // The brush shows at the pointer, its handle at the centre.
    if (rectContainsPoint(surface.visible, p[0], p[1])) {
      ASSERT_EQ(rig.onScreen(p[0], p[1]), pixelLayout.colourCount - 1) << p[0] << "," << p[1];
    }
    // Away from it, the screen is as it was.
    const std::vector<int> now = rig.screenPixels();
    for (size_t i = 0; i < before.size(); ++i) {
      // The index becomes a screen column and row, then a page position like those of the path.
      // Pixels within 4 of the pointer are left to the ghost.
      const int x = int(i) % rig.screen.bounds.w - surface.offsetX;
      const int y = int(i) / rig.screen.bounds.w - surface.offsetY;
      if (std::abs(x - p[0]) > 4 || std::abs(y - p[1]) > 4) {
        ASSERT_EQ(now[i], before[i]) << "trace at " << x << "," << y << " after " << p[0] << "," << p[1];
      }
    }
  }
  hideGhost(currentBrush());
  EXPECT_EQ(rig.screenPixels(), before);
  EXPECT_FALSE(ghostShown(currentBrush()));
}

TEST_P(PaintGhost, BrushChangesTakeTheGhostAway) {
  selectBrush(0x1002);
  const std::vector<int> before = rig.screenPixels();
  moveGhost(30, 20);
  // Nobody hides the ghost here: choosing the other brush must itself restore what the old one
  // covered.
  selectBrush(0x2006);
  EXPECT_EQ(rig.screenPixels(), before);
  moveGhost(31, 21);
  moveGhost(33, 21);
  hideGhost(currentBrush());
  EXPECT_EQ(rig.screenPixels(), before);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintGhost, ::testing::ValuesIn(kLayouts), layoutName);

struct PaintBrushChoice : ::testing::Test {
  PaintBrushChoice() : rig(kLayouts[4]) {}
  PaintRig rig;
};

TEST_F(PaintBrushChoice, RequestsAreRememberedAndTheSameCodeBuildsNothing) {
  requestBrush(0x2004);
  EXPECT_EQ(brushes.built, 0x2004);
  EXPECT_EQ(brushes.lastSelector, 0x2004);
  const uint16_t seg = brushes.builtin.image.planeBase[0];
  // An unchanged plane base shows that the second choice of the same code kept the image already
  // built.
  selectBrush(0x2004);
  EXPECT_EQ(brushes.builtin.image.planeBase[0], seg);
  requestBrush(0);
  EXPECT_EQ(brushes.lastNonZero, 0x2004);
  EXPECT_EQ(brushes.lastSelector, 0);
  // No custom brush: its code keeps the built-in brush.
  requestBrush(kCustomBrush);
  EXPECT_EQ(brushes.current, &brushes.builtin);
  EXPECT_EQ(brushes.built, 0);
  EXPECT_EQ(brushes.lastSelector, 0);
}

TEST_F(PaintBrushChoice, BuiltInBrushesPaintByTheSingleColourRule) {
  paintModes.remembered = MODE_PAINT;
  selectBrush(0x1003);
  EXPECT_EQ(paintModes.mode, MODE_SINGLE_COLOR);
  paintModes.remembered = MODE_CYCLE;
  // A different code from the one above, so this is not a repeat of the brush already built.
  selectBrush(0x1004);
  EXPECT_EQ(paintModes.mode, MODE_CYCLE);
}

TEST_F(PaintBrushChoice, HandleAtTheCentreOrTheBottomRight) {
  requestBrush(0x2004);
  EXPECT_EQ(currentBrush().handleX, 2);
  EXPECT_EQ(currentBrush().handleY, 2);
  brushes.handleCentred = false;
  // The code is unchanged, so the rebuild is forced. For size 4 the handle moves from 4 / 2 = 2 to
  // the last pixel, 4 - 1 = 3.
  rebuildBrush(true);
  EXPECT_EQ(currentBrush().handleX, 3);
  EXPECT_EQ(currentBrush().handleY, 3);
}

struct SizeKeyCase {
  BrushCode code;
  bool larger;
  bool antiAlias;
  int8_t fineBefore;
  BrushCode next;
  int8_t fineAfter;
};

// The low byte is the size and fine takes 0 to 3 quarters off it. Size 2 at 0 grows to size 3 at
// -3, that is from 2 to 2.25; size 2 at -3 shrinks from 1.25 to size 1 at 0. Code 0 cannot shrink,
// and its quarters then stay as they are.
TEST(PaintSizeKeys, CodesAndQuarterPixels) {
  const SizeKeyCase cases[] = {
      {0x0000, true, false, 0, 0x1001, 0},  {0x1001, true, false, 0, 0x1002, 0},
      {0x1002, false, false, 0, 0x1001, 0}, {0x1001, false, false, 0, 0x0000, 0},
      {0x2005, false, false, 0, 0x2004, 0}, {0x0000, false, false, 0, 0x0000, 0},
      // Under anti-alias the quarter pixels go first.
      {0x1002, true, true, -2, 0x1002, -1}, {0x1002, true, true, 0, 0x1003, -3},
      {0x1002, false, true, -1, 0x1002, -2}, {0x1002, false, true, -3, 0x1001, 0},
      {0x1001, false, true, -3, 0x0000, 0}, {0x0000, false, true, -3, 0x0000, -3},
      {0x0000, true, true, 0, 0x1001, -3},
  };
  for (const SizeKeyCase& c : cases) {
    // nextSizeCode changes the quarters in place, so it gets a copy and the table stays constant.
    int8_t fine = c.fineBefore;
    EXPECT_EQ(nextSizeCode(c.code, c.larger, c.antiAlias, fine), c.next) << std::hex << c.code << " " << c.larger;
    EXPECT_EQ(fine, c.fineAfter) << std::hex << c.code << " " << c.larger;
  }
}

}  // namespace
}  // namespace painttest
