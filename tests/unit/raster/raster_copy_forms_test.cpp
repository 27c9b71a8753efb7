// The clipped aligned copy, duplication, and the masked copy's second pair.
#include "raster/raster_copy.h"
#include "raster/raster_masks.h"
#include "unit/raster/raster_test_support.h"

namespace rastertest {
namespace {

// Checks the special copy forms on rasters of 8 by 4 pixels, small enough to compare pixel by
// pixel. SetUp gives each pixel of a the value 10 * y + x, so a copied value tells where it came
// from, while b starts at zero. The second pair of the masked copy is passed in a global, not as
// an argument, and so must be set before the call and cleared after it.
struct RasterCopyForms : ::testing::Test {
  RasterCopyForms() : rig(kLayouts[3], 0) {}
  void SetUp() override {
    ASSERT_EQ(rasterAlloc(a, 1, 8, 4), 0);
    ASSERT_EQ(rasterAlloc(b, 1, 8, 4), 0);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) setPixel(a, x, y, 10 * y + x);
    rasterZero(b);
  }
  void TearDown() override {
    rasterFree(&a);
    rasterFree(&b);
  }
  MachineRig rig;
  Raster a, b;
};

TEST_F(RasterCopyForms, ClippedCopyEndsInsideTheDestination) {
  // From (6, 3) only 2 columns and 1 row fit, so just the values 0 and 1 arrive. Pixel (7, 3)
  // proves the copy happened, as 0 is also the background.
  rasterCopyAlignedClipped(a, 0, 0, b, 6, 3, 8, 4, false);
  EXPECT_EQ(getPixel(b, 6, 3), 0);
  EXPECT_EQ(getPixel(b, 7, 3), 1);
  EXPECT_EQ(getPixel(b, 5, 3), 0);
  EXPECT_EQ(getPixel(b, 7, 2), 0);
  rasterCopyAlignedClipped(a, 0, 0, b, 9, 0, 8, 4, false);  // nothing left to copy
  EXPECT_EQ(getPixel(b, 7, 0), 0);
}

TEST_F(RasterCopyForms, DuplicateCopiesEveryPixel) {
  Raster copy;
  ASSERT_EQ(rasterDuplicate(a, copy), 0);
  EXPECT_NE(copy.planeBase[0], a.planeBase[0]);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(getPixel(copy, x, y), 10 * y + x);
  rasterFree(&copy);
}

TEST_F(RasterCopyForms, MaskedCopyMovesTheSecondPairThroughTheSameMask) {
  Raster mask, background, shown;
  ASSERT_EQ(rasterAllocMask(mask, 1, 8, 4), 0);
  ASSERT_EQ(rasterAlloc(background, 1, 8, 4), 0);
  ASSERT_EQ(rasterAlloc(shown, 1, 8, 4), 0);
  rasterFill(background, 77);
  rasterZero(shown);
  // Gives colour 0 a second pixel besides (0, 0), so the mask has a hole inside the picture as
  // well as at its corner.
  setPixel(a, 2, 1, 0);
  rasterMaskOfColour(a, mask, 0, false, true);  // all but (0, 0) and (2, 1)
  maskedSecondPair = MaskedSecondPair{&background, &shown};
  rasterCopyMasked(a, 0, 0, mask, b, 0, 0, 8, 4, true);
  maskedSecondPair = MaskedSecondPair{};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool masked = !((x == 0 && y == 0) || (x == 2 && y == 1));
      EXPECT_EQ(getPixel(b, x, y), masked ? 10 * y + x : 0) << x << "," << y;
      // The holes are 0 in a too, so b looks the same whether or not they were copied. Only shown,
      // which would turn 77 there, proves that the mask held them back.
      EXPECT_EQ(getPixel(shown, x, y), masked ? 77 : 0) << x << "," << y;
    }
  rasterFree(&mask);
  rasterFree(&background);
  rasterFree(&shown);
}

}  // namespace
}  // namespace rastertest
