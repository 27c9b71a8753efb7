// Characters of the built-in 8 x 8 font: dark ink on a cell of the last colour, in every
// pixel width, on memory rasters and on the planar VGA screen, plain and ghosted.
#include <gtest/gtest.h>

#include "display/glyph8.h"
#include "display/mode_set.h"
#include "display/screen_geometry.h"
#include "display/screen_setup.h"
#include "display/screen_state.h"
#include "fonts/cp437.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "unit/display_test_support.h"

namespace displaytest {
namespace {

TEST(DisplayGlyph, FontKeepsInkClearOnASetBackground) {
  for (int k = 0; k < 8; ++k) EXPECT_EQ(glyph8Rows(' ')[k], 0xFF);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(glyph8Rows('A')[k], uint8_t(~kCp437Font8x8['A' * 8 + k]));
  EXPECT_EQ(glyph8Rows(0xDB)[0], 0x00);  // the full block is all ink
}

struct GlyphLayout {
  int bits;
  int planes;
  const char* name;
};

class DisplayGlyphLayouts : public ::testing::TestWithParam<GlyphLayout> {};

// Pixel (i, k) of the cell: the last colour where the glyph row has its bit set.
int cellPixel(uint8_t ch, int i, int k, bool ghosted, int last) {
  uint8_t row = glyph8Rows(ch)[k];
  if (ghosted) row = uint8_t(row | (k % 2 ? 0x55 : 0xAA));
  return (row >> (7 - i)) & 1 ? last : 0;
}

TEST_P(DisplayGlyphLayouts, CellLandsAtItsByteColumn) {
  const GlyphLayout& l = GetParam();
  DisplayRig rig;
  pixelLayoutInit(l.bits, l.planes);
  Raster r;
  ASSERT_EQ(rasterAlloc(r, l.planes, 64, 20), 0);
  rasterFill(r, 1);
  PlotTarget port{&r, 0, 0};
  plotTarget = &port;
  const int x = 16;
  const int last = pixelLayout.colourCount - 1;
  for (bool ghosted : {false, true}) {
    drawGlyph8('g', x, 5, ghosted);
    for (int k = 0; k < 8; ++k)
      for (int i = 0; i < 8; ++i)
        ASSERT_EQ(getPixel(r, x + i, 5 + k), cellPixel('g', i, k, ghosted, last))
            << "ghosted " << ghosted << " at " << i << "," << k;
    EXPECT_EQ(getPixel(r, x - 1, 5), 1);
    EXPECT_EQ(getPixel(r, x + 8, 5), 1);
    EXPECT_EQ(getPixel(r, x, 4), 1);
    EXPECT_EQ(getPixel(r, x, 13), 1);
  }
  plotTarget = nullptr;
  rasterFree(&r);
}

const GlyphLayout kGlyphLayouts[] = {
    {1, 1, "Mono"}, {2, 1, "Bits2"}, {4, 1, "Bits4"}, {8, 1, "Bits8"}, {1, 4, "Planar"}};
INSTANTIATE_TEST_SUITE_P(Display, DisplayGlyphLayouts, ::testing::ValuesIn(kGlyphLayouts),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DisplayGlyph, PlanarScreenTakesTheCellInEveryPlaneAtOnce) {
  DisplayRig rig;
  ASSERT_EQ(modeSet(FMT_VGA_640x480), 1);
  screenSetup(FMT_VGA_640x480);
  Raster& screen = screenState.screen;
  rasterFill(screen, 6);
  plotTarget = &screenState.screenPlot;
  drawGlyph8('Q', 24, 40, false);
  for (int k = 0; k < 8; ++k)
    for (int i = 0; i < 8; ++i)
      ASSERT_EQ(getPixel(screen, 24 + i, 40 + k), cellPixel('Q', i, k, false, 15)) << i << "," << k;
  EXPECT_EQ(getPixel(screen, 32, 40), 6);
  plotTarget = nullptr;
}

}  // namespace
}  // namespace displaytest
