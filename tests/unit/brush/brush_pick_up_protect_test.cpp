// What a pick-up leaves out, in every pixel layout: the pixels the stencil protects, and
// over a fixed background everything not painted since it was fixed.
#include "unit/brush/brush_test_support.h"

#include <cstring>

#include "paint/fixed_background.h"
#include "paint/stencil.h"
#include "raster/raster_masks.h"

namespace brushtest {
namespace {

struct BrushPickUpProtect : ::testing::TestWithParam<Layout>, BrushRig {
  BrushPickUpProtect() : BrushRig(GetParam()) { paintPattern(); }
  // Runs before the BrushRig destructor, so the stencil and the fixed background are released
  // while the rig still stands. Both are global state that would otherwise carry over into the
  // next test.
  ~BrushPickUpProtect() override {
    stencilRelease();
    backgroundRelease();
    stencilState = StencilState{};
  }
};

TEST_P(BrushPickUpProtect, ProtectedPixelsAreTransparent) {
  // With 2 colours this is (6 + 7) & 1 = 1, so every pixel is either background or protected and
  // the whole brush must come out transparent.
  const int kept = patternColour(6, 7);
  std::memset(stencilState.protectedColours, 0, sizeof stencilState.protectedColours);
  colourSetAdd(stencilState.protectedColours, kept);
  makeStencilFromColours();
  ASSERT_TRUE(stencilActive());
  pickUpRect(5, 6, 14, 12);
  ASSERT_EQ(brushWidth(), 10);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 10; ++x) {
      // Brush pixel (x, y) comes from page pixel (x + 5, y + 6), the corner where the drag began.
      const int c = patternColour(x + 5, y + 6);
      EXPECT_EQ(brushOpaque(x, y), c != 0 && c != kept) << x << "," << y;
    }
}

TEST_P(BrushPickUpProtect, OverAFixedBackgroundOnlyWhatWasPaintedIsTaken) {
  if (pixelLayout.chunky256) GTEST_SKIP() << "the rig has no expanded memory for the snapshot";
  fixBackground();
  ASSERT_TRUE(backgroundState.backgroundFixed);
  // Colour 1 differs from background colour 0, so the painted pixels can be opaque in the brush.
  picture.foregroundColour = 1;
  selectBrush(0);
  // The stroke spans the full width of the block on page row 9, which is brush row 9 - 6 = 3.
  rig.stroke(5, 9, 14, 9);
  commit(false);
  pickUpRect(5, 6, 14, 12);
  ASSERT_EQ(brushHeight(), 7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(brushOpaque(x, y), y == 3) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Layouts, BrushPickUpProtect, ::testing::ValuesIn(painttest::kLayouts), layoutName);

}  // namespace
}  // namespace brushtest
