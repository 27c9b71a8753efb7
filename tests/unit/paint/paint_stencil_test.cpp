// The stencil and the fixed background: protected pixels through a stroke, reversing,
// discarding by an empty selection, erasing to the fixed background and locking the
// foreground, in every pixel layout.
#include <cstring>

#include "paint/brush_select.h"
#include "paint/fixed_background.h"
#include "paint/stamp.h"
#include "paint/stencil.h"
#include "raster/raster_masks.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

struct PaintStencil : ::testing::TestWithParam<Layout> {
  PaintStencil() : rig(GetParam()) {
    ink = pixelLayout.colourCount - 1;
    for (int x = 12; x < 28; ++x) setPixel(picture.page, x, 15, ink);
    redrawView();
    selectBrush(0x1002);
    picture.foregroundColour = 1;
  }
  ~PaintStencil() override {
    stencilRelease();
    backgroundRelease();
    stencilState = StencilState{};
  }
  void stroke(int x0, int y0, int x1, int y1) { rig.stroke(x0, y0, x1, y1); }
  void protectInk() {
    std::memset(stencilState.protectedColours, 0, sizeof stencilState.protectedColours);
    colourSetAdd(stencilState.protectedColours, ink);
    makeStencilFromColours();
  }
  int ink = 1;
  PaintRig rig;
};

TEST_P(PaintStencil, ProtectedPixelsKeepTheirColourThroughAStroke) {
  protectInk();
  ASSERT_TRUE(stencilActive());
  stroke(5, 15, 40, 15);
  for (int x = 12; x < 28; ++x) EXPECT_EQ(rig.onScreen(x, 15), ink) << x;
  EXPECT_EQ(rig.onScreen(8, 15), 1);
  EXPECT_EQ(rig.onScreen(35, 15), 1);
}

TEST_P(PaintStencil, ReversedItProtectsTheRestAndTwiceGivesItBack) {
  protectInk();
  reverseStencil();
  stroke(5, 15, 40, 15);
  EXPECT_EQ(rig.onScreen(8, 15), 0);
  EXPECT_EQ(rig.onScreen(20, 15), 1);
  undo();
  reverseStencil();
  stroke(5, 15, 40, 15);
  EXPECT_EQ(rig.onScreen(8, 15), 1);
  EXPECT_EQ(rig.onScreen(20, 15), ink);
}

// Also a preview: in the 8-bit layout each stamp puts the protected pixels back at once,
// elsewhere the blit leaves them alone.
TEST_P(PaintStencil, APreviewStampLeavesProtectedPixels) {
  protectInk();
  stampAt(20, 15);
  EXPECT_EQ(rig.onScreen(20, 15), ink);
  EXPECT_EQ(rig.onScreen(20, 16), 1);
  erasePreview();
}

TEST_P(PaintStencil, AnEmptySelectionDiscardsTheStencil) {
  protectInk();
  std::memset(stencilState.protectedColours, 0, sizeof stencilState.protectedColours);
  makeStencilFromColours();
  EXPECT_FALSE(rasterHasMemory(stencilState.stencil));
  EXPECT_FALSE(stencilState.stencilOn);
}

TEST_P(PaintStencil, TheRightButtonErasesToTheFixedBackground) {
  if (pixelLayout.chunky256) GTEST_SKIP() << "needs expanded memory in this layout";
  fixBackground();
  ASSERT_TRUE(backgroundState.backgroundFixed);
  const std::vector<int> fixed = rig.screenPixels();
  stroke(5, 15, 40, 15);
  EXPECT_NE(rig.screenPixels(), fixed);
  beginErase();
  stroke(5, 15, 40, 15);
  endErase();
  EXPECT_EQ(rig.screenPixels(), fixed);
}

TEST_P(PaintStencil, LockingTheForegroundProtectsWhatWasPainted) {
  if (pixelLayout.chunky256) GTEST_SKIP() << "stencil and background exclude each other";
  fixBackground();
  lockForeground();
  ASSERT_TRUE(stencilActive());
  EXPECT_EQ(rig.onScreen(20, 15), ink);
  stroke(5, 30, 40, 30);
  commit(false);
  lockForeground();
  picture.foregroundColour = 0;
  stroke(5, 30, 40, 30);
  EXPECT_EQ(rig.onScreen(20, 30), 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintStencil, ::testing::ValuesIn(kLayouts), layoutName);

// Why no stencil can be had: the picture in the page file, or a page whose mask would
// pass one segment (larger than the screen here).
TEST(PaintStencilAvailable, SaysWhyThereIsNone) {
  // 600 x 240 in 4 bits a pixel: 72,000 bytes of mask, all in memory.
  PaintRig rig(Layout{4, 1, "Bits4"}, RigShape{600, 240, 80, 48, Rect{0, 4, 72, 44}});
  ASSERT_FALSE(picture.pageOnDisk);
  alerts.clear();
  alertFormsInstall(kRecording);
  EXPECT_EQ(stencilAvailable(), 1);
  picture.pageOnDisk = 1;
  EXPECT_EQ(stencilAvailable(), 1);
  picture.pageOnDisk = 0;
  EXPECT_EQ(createStencil(), nullptr);
  alertFormsReset();
  const std::vector<std::string> expected{
      "sTENCIl iS nOt aBAILABLe / when Page Size is this large.",
      "dISK-BASEd pICTURe / (lARGEr tHAn sCREEn), / sTENCIl iS nOt aBAILABLe",
      "sTENCIl iS nOt aBAILABLe / when Page Size is this large.",
  };
  EXPECT_EQ(alerts, expected);
  EXPECT_FALSE(rasterHasMemory(stencilState.stencil));
}

}  // namespace
}  // namespace painttest
