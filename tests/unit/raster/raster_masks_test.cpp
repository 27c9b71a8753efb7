// Masks, masked copies, remapping, cycling and fills over every layout and storage kind.
#include "raster/raster_copy.h"
#include "raster/raster_masks.h"
#include "raster/raster_remap.h"
#include "unit/raster/raster_test_support.h"

namespace rastertest {
namespace {

struct RasterMasks : ::testing::TestWithParam<LayoutKind> {
  RasterMasks() : rig(std::get<0>(GetParam())) {}
  void SetUp() override {
    ASSERT_TRUE(makeSurface(s, std::get<1>(GetParam()), 36, 10));
    scramble(s, 5);
    // The mask covers the whole raster, so it may need a chain of its own.
    ASSERT_EQ(rasterAllocate(mask, 1, s.r.bounds.w, s.r.bounds.h, false, true, false), 0);
  }
  void TearDown() override {
    rasterFree(&mask);
    freeSurface(s);
    maskFormPage = nullptr;
  }
  // Mask pixel of model pixel (i, j): a packed mask pixel is all ones or all zeros.
  bool maskAt(int i, int j) {
    const int v = getPixel(mask, s.x0 + i, s.y0 + j);
    EXPECT_TRUE(v == 0 || v == (1 << pixelLayout.bitsPerPixel) - 1) << v;
    return v != 0;
  }
  MachineRig rig;
  Surface s;
  Raster mask;
};

TEST_P(RasterMasks, MaskOfAColourSet) {
  // 1 colour, about half the colours, and (with 16 colours) more than 8 of them.
  const int sizes[] = {1, colours() / 2, colours() - 3};
  for (int size : sizes) {
    if (size < 1) continue;
    uint8_t set[32] = {};
    for (int c = 0; c < size; ++c) colourSetAdd(set, (c * 7 + 1) % colours());
    rasterMaskOfColours(s.r, mask, set);
    for (int j = 0; j < s.h; ++j)
      for (int i = 0; i < s.w; ++i) ASSERT_EQ(maskAt(i, j), colourSetHas(set, s.at(i, j))) << size << " at " << i << "," << j;
  }
}

TEST_P(RasterMasks, MaskOfOneColourAndOfEveryOther) {
  const int c = colours() - 1;
  rasterMaskOfColour(s.r, mask, c, true, false);
  for (int j = 0; j < s.h; ++j)
    for (int i = 0; i < s.w; ++i) ASSERT_EQ(maskAt(i, j), s.at(i, j) == c);
  rasterMaskOfColour(s.r, mask, c, false, false);
  for (int j = 0; j < s.h; ++j)
    for (int i = 0; i < s.w; ++i) ASSERT_EQ(maskAt(i, j), s.at(i, j) != c);
  // A raster of colour c alone has an empty "not c" mask.
  rasterFill(s.r, c);
  rasterMaskOfColour(s.r, mask, c, false, false);
  for (int j = 0; j < s.h; ++j)
    for (int i = 0; i < s.w; ++i) ASSERT_FALSE(maskAt(i, j));
}

TEST_P(RasterMasks, MaskOfARange) {
  const int lo = colours() > 2 ? 1 : 0, hi = colours() > 4 ? colours() - 2 : colours() - 1;
  rasterMaskOfRange(s.r, mask, lo, hi);
  for (int j = 0; j < s.h; ++j)
    for (int i = 0; i < s.w; ++i) ASSERT_EQ(maskAt(i, j), s.at(i, j) >= lo && s.at(i, j) <= hi);
}

TEST_P(RasterMasks, RemapAndCycleBackAndForth) {
  uint8_t table[256];
  for (int c = 0; c < 256; ++c) table[c] = uint8_t((c * 5 + 3) % colours());
  rasterRemap(s.r, table);
  for (int& v : s.model) v = table[v];
  ASSERT_EQ(mismatch(s), "");

  const CycleBounds ranges[] = {{1, uint8_t(colours() - 1)}, {0, 0}};
  cycleRemapTables(ranges, 2);
  const std::vector<int> before = s.model;
  rasterCycle(s.r, 1);
  for (int& v : s.model) v = v == 0 ? 0 : v == colours() - 1 ? 1 : v + 1;
  ASSERT_EQ(mismatch(s), "");
  rasterCycle(s.r, -1);
  s.model = before;
  EXPECT_EQ(mismatch(s), "");
}

TEST_P(RasterMasks, MaskedCopyTakesOnlyMaskedPixels) {
  Surface brush;
  ASSERT_TRUE(makeSurface(brush, Kind::Memory, 24, 7));
  scramble(brush, 9);
  // The brush mask: every pixel that is not colour 0, in mask form in the 8-bit layout.
  Raster brushMask;
  ASSERT_EQ(rasterAllocMask(brushMask, 1, brush.r.bounds.w, brush.r.bounds.h), 0);
  rasterMaskOfColour(brush.r, brushMask, 0, false, true);
  // Whole bytes at both ends: the copy is byte-granular.
  const int sx = 8 - brush.x0 % 8, dx = 16 - s.x0 % 8, w = 16;
  rasterCopyMasked(brush.r, brush.x0 + sx, brush.y0, brushMask, s.r, s.x0 + dx, s.y0 + 2, w, 7, false);
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < w; ++i)
      if (brush.at(sx + i, j) != 0) s.at(dx + i, 2 + j) = brush.at(sx + i, j);
  EXPECT_EQ(mismatch(s), "");
  rasterFree(&brushMask);
  freeSurface(brush);
}

TEST_P(RasterMasks, FillAndStipple) {
  rasterFill(s.r, colours() - 1);
  for (int& v : s.model) v = colours() - 1;
  EXPECT_EQ(mismatch(s), "");
  rasterZero(s.r);
  for (int& v : s.model) v = 0;
  EXPECT_EQ(mismatch(s), "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, RasterMasks, ::testing::Combine(::testing::ValuesIn(kLayouts), ::testing::ValuesIn(kKinds)),
                         layoutKindName);

}  // namespace
}  // namespace rastertest
