// Brush files and the custom brush of the brush room: a loaded brush replaces a picked-up
// one whole (its base copy goes, so restore cannot bring the old one back), "fROm bRUSh"
// then gives the ranges loaded with it, and a brush the transforms made saves and loads
// back pixel for pixel, its transparent colour too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brush/brush_pixels.h"
#include "brush/brush_start.h"
#include "brush/custom_brush.h"
#include "display/palette_commands.h"
#include "files/load_save.h"
#include "input/tool_state.h"
#include "paint/brush_select.h"
#include "raster/raster_draw.h"
#include "unit/files/load_save_support.h"

namespace {
using namespace iff_test;
using load_save_test::LoadSaveRig;
using load_save_test::told;

struct CustomBrushFiles : LoadSaveRig {
  explicit CustomBrushFiles(Layout layout) : LoadSaveRig(layout) {
    toolStateReset();
    brushesReset();
    customBrush = CustomBrushState{};
    brushStart();
  }
  ~CustomBrushFiles() {
    brushStop();
    brushesReset();
    toolStateReset();
  }
  // A 5 x 3 brush made as the transforms make one, colour 0 transparent, current, with a
  // base copy held.
  void madeBrush() {
    PixelGrid g;
    g.resize(5, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) g.row(y)[x] = uint8_t((x + 2 * y) % pixelLayout.colourCount);
    theCustomBrush().transparentColour = 0;
    ASSERT_EQ(brushFromGrid(g), 0);
    brushes.current = &brushes.custom;
    ASSERT_EQ(beginTransform(TRANSFORM_SIZE), 0);
  }
  static std::vector<int> brushPixels() {
    std::vector<int> v;
    Raster& r = brushes.custom.image;
    for (int y = 0; y < r.bounds.h; ++y)
      for (int x = 0; x < r.bounds.w; ++x) v.push_back(getPixel(r, x, y));
    return v;
  }
};

// 4 x 2 in 256 colours, colour 5 transparent.
Bytes pbmBrush() {
  return form("PBM ", bmhd({4, 2, 8, MASK_TRANSPARENT, 0, 5}) + chunk("BODY", {5, 7, 5, 9, 7, 5, 5, 5}));
}

TEST(CustomBrushFiles, ALoadedBrushReplacesThePickedUpOneAndItsBaseCopy) {
  CustomBrushFiles rig(k256);
  rig.madeBrush();
  ASSERT_EQ(customBrush.transformKind, TRANSFORM_SIZE);
  paletteState.cycleRanges[2] = CycleRange{0, 77, 0, 3, 9};
  rig.m.put("B.BBM", pbmBrush());
  told.requested = "b.bbm";
  commandLoadBrush(0);
  ASSERT_TRUE(customBrushExists());
  EXPECT_EQ(brushWidth(), 4);
  EXPECT_EQ(customBrush.transformKind, TRANSFORM_NONE);
  EXPECT_FALSE(rasterHasMemory(customBrush.base.image));
  EXPECT_EQ(brushes.custom.mask, &customBrush.mask);
  // The ranges in force at the load came with the brush, whatever the ranges are now.
  paletteState.cycleRanges[2] = CycleRange{};
  const CycleRange* ranges = paletteHooks.customBrushRanges();
  ASSERT_NE(ranges, nullptr);
  EXPECT_EQ(ranges[2].rate, 77);
}

TEST(CustomBrushFiles, ATransformedBrushSavesAndLoadsBack) {
  for (const Layout layout : kAllLayouts) {
    SCOPED_TRACE(layout.name);
    CustomBrushFiles rig(layout);
    rig.madeBrush();
    const std::vector<int> pixels = CustomBrushFiles::brushPixels();
    told.requested = "made.bbm";
    commandSaveBrush(0);
    customBrushRelease();
    commandLoadBrush(0);
    ASSERT_TRUE(customBrushExists());
    EXPECT_EQ(CustomBrushFiles::brushPixels(), pixels);
    EXPECT_EQ(brushes.custom.transparentColour, 0);
    EXPECT_TRUE(told.lines.empty());
  }
}

}  // namespace
