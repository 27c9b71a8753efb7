// Interface drawing on the 640 x 480 16-colour screen: fills and outlines clipped to the
// screen, complements that undo themselves, one-colour images and tiles anchored to their
// corner, and the screen kept under a pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/interface_draw.h"
#include "display/screen_geometry.h"
#include "display/screen_state.h"
#include "raster/raster_draw.h"
#include "unit/format_machine.h"

namespace {

// Draws with the interface routines on a real screen format and reads the result back pixel by
// pixel. Every test gets a fresh fixture whose screen is filled with colour 3, so a 3 in an
// expected string is a pixel the drawing left alone. Areas are compared as rows of hex digits,
// which makes a failure readable as a small picture. Drawing and reading both go through the
// global screen state.
struct DisplayInterfaceDraw : ::testing::Test {
  // Member initialisers run before the constructor's body, so the machine is there when the body
  // fills the screen.
  std::unique_ptr<machine::Machine> m = machineInFormat(FMT_VGA_640x480);
  DisplayInterfaceDraw() { rasterFill(screenState.screen, 3); }
  static int at(int x, int y) { return getPixel(screenState.screen, x, y); }
  // Rows of a screen area: each pixel its colour as a hex digit.
  static std::vector<std::string> area(int x, int y, int w, int h) {
    std::vector<std::string> rows;
    for (int k = 0; k < h; ++k) {
      std::string row;
      // The digit string covers colours 0 to 15, so this helper suits screens of at most 16
      // colours.
      for (int i = 0; i < w; ++i) row += "0123456789abcdef"[at(x + i, y + k)];
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(DisplayInterfaceDraw, TheInterfaceColoursAreTheFirstAndTheLast) {
  EXPECT_EQ(inkColour(), 0);
  EXPECT_EQ(paperColour(), 15);
}

TEST_F(DisplayInterfaceDraw, FillsAreClippedToTheScreen) {
  // Columns 636 to 645 and rows 476 to 485 are asked for; 636 to 639 and 476 to 479 remain.
  drawFill(Rect{636, 476, 10, 10}, 5);
  EXPECT_EQ(area(634, 476, 6, 4), (std::vector<std::string>{"335555", "335555", "335555", "335555"}));
  EXPECT_EQ(at(635, 475), 3);
  drawFill(Rect{-4, -4, 6, 6}, 7);
  EXPECT_EQ(area(0, 0, 3, 3), (std::vector<std::string>{"773", "773", "333"}));
}

TEST_F(DisplayInterfaceDraw, LinesAndFramesDrawOnlyTheirPixels) {
  drawFrame(Rect{10, 10, 5, 4}, 1);
  drawHLine(10, 15, 3, 2);
  drawVLine(16, 10, 2, 4);
  EXPECT_EQ(area(10, 10, 7, 6),
            (std::vector<std::string>{"1111134", "1333134", "1333133", "1111133", "3333333", "2223333"}));
}

TEST_F(DisplayInterfaceDraw, AComplementedFrameHasEachCornerOnceAndGoesWhenDrawnAgain) {
  const std::vector<std::string> before = area(20, 20, 6, 5);
  // Complementing turns 3 into 3 ^ 15 = 12, digit c. A corner covered by two sides would be
  // complemented twice and show 3 again.
  drawXorFrame(Rect{20, 20, 6, 5}, 2);
  EXPECT_EQ(area(20, 20, 6, 5), (std::vector<std::string>{"cccccc", "cccccc", "cc33cc", "cccccc", "cccccc"}));
  drawXorFrame(Rect{20, 20, 6, 5}, 2);
  EXPECT_EQ(area(20, 20, 6, 5), before);
}

TEST_F(DisplayInterfaceDraw, InvertingSwapsInkAndPaperAndUndoesItself) {
  drawFill(Rect{30, 30, 2, 1}, inkColour());
  drawFill(Rect{32, 30, 2, 1}, paperColour());
  drawInvert(Rect{30, 30, 4, 1});
  EXPECT_EQ(area(30, 30, 4, 1), (std::vector<std::string>{"ff00"}));
  drawInvert(Rect{30, 30, 4, 1});
  EXPECT_EQ(area(30, 30, 4, 1), (std::vector<std::string>{"00ff"}));
}

TEST_F(DisplayInterfaceDraw, ABitmapPaintsOnlyItsInk) {
  // The top bit is the leftmost pixel: 0xA000 is 1010, so pixels 0 and 2 are ink.
  static const uint16_t rows[] = {0xA000, 0x6000};
  drawBitmap(Bitmap{3, 2, rows}, 40, 40, 9);
  EXPECT_EQ(area(40, 40, 4, 2), (std::vector<std::string>{"9393", "3993"}));
}

TEST_F(DisplayInterfaceDraw, ArtIsCentredInItsBoxAndDoubledOnRequest) {
  static const char* const rows[] = {"#.#", ".#."};
  // Doubling applies to the width alone: 3 x 2 becomes 6 x 2, leaving margins of (10 - 6) / 2 = 2
  // columns and (4 - 2) / 2 = 1 row.
  drawArt(Art{rows, 3, 2}, Rect{50, 50, 10, 4}, 2, true);
  EXPECT_EQ(area(50, 50, 10, 4),
            (std::vector<std::string>{"3333333333", "3322332233", "3333223333", "3333333333"}));
  drawArt(Art{rows, 3, 2}, Rect{70, 50, 5, 2}, 2, false);
  EXPECT_EQ(area(70, 50, 5, 2), (std::vector<std::string>{"32323", "33233"}));
}

// Cut by the screen's left edge, the tile still starts at the rectangle's corner.
TEST_F(DisplayInterfaceDraw, ATileRepeatsFromTheRectanglesCornerWhenClipped) {
  static const uint16_t tile[8] = {0xC000, 0x8001, 0, 0, 0, 0, 0, 0};
  // Screen column 0 is tile column 15, because the rectangle starts at -15. Row 0 therefore reads
  // tile columns 15, 0, 1, 2, 3, giving 61166, and row 8 repeats row 0.
  drawTile(tile, Rect{-15, 0, 20, 9}, 1, 6);
  EXPECT_EQ(area(0, 0, 5, 3), (std::vector<std::string>{"61166", "11666", "66666"}));
  EXPECT_EQ(area(0, 8, 5, 1), (std::vector<std::string>{"61166"}));
  EXPECT_EQ(at(5, 0), 3);
}

TEST_F(DisplayInterfaceDraw, ASavedAreaComesBackWhenThePopUpCloses) {
  drawFill(Rect{100, 100, 3, 3}, 4);
  const std::vector<std::string> before = area(99, 99, 5, 5);
  SavedArea saved;
  ASSERT_TRUE(saveArea(saved, Rect{99, 99, 5, 5}));
  // Reaches one pixel beyond the saved area on all sides, so (98, 98) must keep the 8 after the
  // restore.
  drawFill(Rect{98, 98, 7, 7}, 8);
  restoreArea(saved);
  EXPECT_EQ(area(99, 99, 5, 5), before);
  EXPECT_EQ(at(98, 98), 8);
  EXPECT_FALSE(saved.saved);
}

}  // namespace
