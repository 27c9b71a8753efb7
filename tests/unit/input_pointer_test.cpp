// The software pointer on the adapters' own video memory: drawn from its masks in every
// pixel layout, clipped at the edges, the screen under it put back, kept off exclusion
// rectangles, held back while a bank switch is half done, and the adapter state left as
// task code had it.
#include <string>

#include "raster/raster_copy.h"
#include "raster/raster_draw.h"
#include "unit/input_test_support.h"

namespace inputtest {
namespace {

struct Pointer : InputRig {
  Raster& screen() { return screenState.screen; }
  uint16_t lastColour() const { return screenState.colourMask; }
  // Fills leave the pointer to their callers, which hide it around them.
  void fill(int colour) {
    pointerHide();
    rasterFill(screen(), colour);
    pointerShow();
  }
  // The format's screen in one colour, the pointer at (x, y).
  void startOver(int format, int colour, int x, int y) {
    start(format);
    fill(colour);
    move(x, y);
  }

  // The pixel the shape's masks make of `under` at (x, y) with its hot spot at (px, py);
  // -1 where the shape leaves the screen alone.
  int shapePixel(const PointerShape& s, int px, int py, int x, int y, int under) {
    const int col = x - (px - s.hotX);
    const int row = y - (py - s.hotY);
    if (col < 0 || row < 0 || col >= s.width || row >= s.height) return -1;
    const uint16_t bit = uint16_t(0x8000 >> col);
    const bool keep = s.andMask[row] & bit;
    const bool flip = s.xorMask[row] & bit;
    if (keep && !flip) return -1;
    return ((keep ? under : 0) ^ (flip ? lastColour() : 0)) & lastColour();
  }

  // Every pixel of the 40 x 40 pixels around (px, py): the shape over `under`.
  void expectShape(const PointerShape& s, int px, int py, int under, const char* what) {
    SCOPED_TRACE(what);
    int wrong = 0;
    for (int y = py - 20; y < py + 20; ++y) {
      for (int x = px - 20; x < px + 20; ++x) {
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        const int drawn = shapePixel(s, px, py, x, y, under);
        const int want = drawn < 0 ? under : drawn;
        const int got = getPixel(screen(), x, y);
        if (got != want && wrong++ < 3) {
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << got << ", expected " << want;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
  void expectArrow(int px, int py, int under, const char* what) {
    expectShape(pointerShapeOf(POINTER_ARROW), px, py, under, what);
  }
  void expectNoPointer(int px, int py, int under, const char* what) {
    expectShape(PointerShape{}, px, py, under, what);
  }
};

struct Layout {
  int format;
  const char* name;
};
constexpr Layout kLayouts[] = {
    {7, "k planar 640 x 480"},      {0, "d planar 640 x 200"},
    {6, "g 2 colours 640 x 480"},   {8, "f packed 256 colours"},
    {18, "p banked 640 x 400"},     {21, "t banked 800 x 600, straddling rows"},
    {22, "w banked 1024 x 768"},    {20, "v banked planar 1024 x 768"},
    {23, "r planar, one plane"},
};

TEST_F(Pointer, EveryLayoutDrawsTheMasksAndPutsTheScreenBack) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    start(l.format);
    const int under = 0x5A & lastColour();
    fill(under);
    // Row 81 straddles banks in t; x 13 leaves the arrow off any byte boundary.
    move(13, 75);
    expectArrow(13, 75, under, "first place");
    move(17, 79);
    expectArrow(17, 79, under, "an overlapping place");
    move(width / 2 + 3, height / 2 + 1);
    expectNoPointer(17, 79, under, "the old place");
    expectArrow(width / 2 + 3, height / 2 + 1, under, "the last place");
    setPointerShapeIndex(POINTER_CROSS);
    expectShape(pointerShapeOf(POINTER_CROSS), width / 2 + 3, height / 2 + 1, under,
                "the inverting cross");
    inputStop();
  }
}

TEST_F(Pointer, ShapesAreClippedAtEveryEdge) {
  start(7);
  fill(9);
  setPointerShapeIndex(POINTER_BUCKET);  // hot spot (2, 15): reaches up and left
  const PointerShape& bucket = pointerShapeOf(POINTER_BUCKET);
  for (const auto& [x, y] : {std::pair{0, 3}, {1, 0}, {639, 479}, {636, 200}, {300, 479}}) {
    move(x, y);
    expectShape(bucket, x, y, 9, (std::to_string(x) + "," + std::to_string(y)).c_str());
  }
}

TEST_F(Pointer, ScreenDrawingUnderThePointerIsKeptWhenItMovesOn) {
  startOver(22, 3, 200, 100);
  Raster block;
  ASSERT_EQ(rasterAlloc(block, 1, 64, 64), 0);
  rasterFill(block, 77);
  // Copies keep the pointer off their rectangle and put it back over the new pixels.
  rasterCopy(block, 0, 0, screen(), 180, 80, 40, 40);
  expectArrow(200, 100, 77, "drawn again over the copy");
  move(400, 300);
  expectNoPointer(200, 100, 77, "the copy under the old place");
  rasterFree(&block);
}

TEST_F(Pointer, HidingCountsAndShowingDrawsAtZero) {
  startOver(7, 2, 100, 100);
  pointerHide();
  pointerHide();
  expectNoPointer(100, 100, 2, "hidden twice");
  pointerShow();
  move(110, 100);
  expectNoPointer(110, 100, 2, "shown once of twice");
  pointerShow();
  expectArrow(110, 100, 2, "shown again");
}

TEST_F(Pointer, AnExclusionRectangleGrownByThePointerKeepsItOff) {
  startOver(7, 4, 100, 100);
  // The large arrow is 12 x 16: the test area reaches 37 pixels left of the rectangle
  // and 25 right of it, 18 above and 2 below.
  pointerExcludePush(130, 110, 10, 10);
  expectNoPointer(100, 100, 4, "within the grown rectangle");
  EXPECT_FALSE(pointerDrawn());
  move(164, 121);
  expectNoPointer(164, 121, 4, "moved to its far corner");
  move(165, 100);
  expectArrow(165, 100, 4, "moved out of it");
  EXPECT_TRUE(pointerDrawn());
  move(150, 150);
  pointerExcludePop();
  expectArrow(150, 150, 4, "the rectangle taken off");
}

TEST_F(Pointer, EveryRectangleOnTheStackKeepsThePointerOff) {
  startOver(7, 4, 100, 100);
  pointerExcludePush(90, 90, 20, 20);
  pointerExcludePush(400, 400, 10, 10);
  move(95, 95);
  expectNoPointer(95, 95, 4, "inside the lower rectangle");
  pointerExcludePop();
  pointerExcludePop();
  expectArrow(95, 95, 4, "both taken off");
}

TEST_F(Pointer, PushesPastTheStackDepthHideThePointerUntilTheyArePopped) {
  startOver(7, 4, 300, 300);
  for (int i = 0; i < 6; ++i) pointerExcludePush(int16_t(10 * i), 0, 5, 5);
  expectNoPointer(300, 300, 4, "six rectangles");
  pointerExcludePop();
  expectArrow(300, 300, 4, "five left, none near");
  for (int i = 0; i < 5; ++i) pointerExcludePop();
  expectArrow(300, 300, 4, "none left");
}

TEST_F(Pointer, WhileABankSwitchHoldsTheLockTheSwitchRedrawsThePointer) {
  startOver(22, 6, 100, 100);
  ++adapterSelection.displayLock;
  move(300, 500);
  EXPECT_EQ(adapterSelection.pointerMovedWhileLocked, 1);
  --adapterSelection.displayLock;
  bankSelect(uint8_t(adapterSelection.currentBank == 9 ? 10 : 9));
  EXPECT_EQ(adapterSelection.pointerMovedWhileLocked, 0);
  expectArrow(300, 500, 6, "moved when the switch ended");
  expectNoPointer(100, 100, 6, "gone from the old place");
}

TEST_F(Pointer, TheHandlerLeavesThePlaneSelectionAndBankAsTheyWere) {
  start(20);  // planar and banked
  fill(1);
  bankSelect(0);
  planeSelectionWrite(PlaneSelection{0x04, 2});
  move(500, 700);  // rows of bank 1
  EXPECT_EQ(adapterSelection.currentBank, 0);
  EXPECT_EQ(adapterSelection.planeSelection.mapMask, 0x04);
  EXPECT_EQ(adapterSelection.planeSelection.readMap, 2);
  expectArrow(500, 700, 1, "drawn in every plane");
}

TEST_F(Pointer, NoShapeDrawsNothing) {
  startOver(7, 4, 50, 50);
  setPointerShapeIndex(POINTER_NONE);
  expectNoPointer(50, 50, 4, "shape 0");
  setPointerShapeIndex(POINTER_ARROW);
  expectArrow(50, 50, 4, "the arrow again");
}

struct ShapeCase {
  int index;
  int width, height, hotX, hotY;
  int largeWidth, largeHeight, largeHotX, largeHotY;
};
constexpr ShapeCase kShapes[] = {
    {POINTER_ARROW, 9, 11, 0, 0, 12, 16, 0, 0},
    {POINTER_BUCKET, 9, 9, 0, 7, 16, 16, 2, 15},
    {POINTER_CROSS, 9, 9, 4, 4, 15, 15, 7, 7},
    {POINTER_BUSY, 13, 13, 6, 6, 15, 15, 7, 7},
    {POINTER_BOX, 8, 7, 0, 0, 13, 9, 0, 0},
    {POINTER_CROSS_BARS, 9, 9, 4, 4, 15, 15, 7, 7},
    {POINTER_CROSS_DIAMOND, 11, 11, 5, 5, 15, 15, 7, 7},
    {POINTER_HAND, 16, 16, 7, 1, 16, 16, 7, 1},
    {POINTER_HORIZONTAL_ARROW, 11, 7, 5, 3, 15, 9, 7, 4},
    {POINTER_NONE, 0, 0, 0, 0, 0, 0, 0, 0},
    {9, 0, 0, 0, 0, 0, 0, 0, 0},
    {11, 0, 0, 0, 0, 0, 0, 0, 0},
};

TEST_F(Pointer, ShapeSizesAndHotSpotsFollowTheScreenHeight) {
  for (const auto& [format, large] : {std::pair{0, false}, {1, true}}) {  // 200 and 350 lines
    start(format);
    for (const ShapeCase& c : kShapes) {
      SCOPED_TRACE(testing::Message() << "shape " << c.index << (large ? " large" : ""));
      const PointerShape& s = pointerShapeOf(c.index);
      EXPECT_EQ(s.width, large ? c.largeWidth : c.width);
      EXPECT_EQ(s.height, large ? c.largeHeight : c.height);
      EXPECT_EQ(s.hotX, large ? c.largeHotX : c.hotX);
      EXPECT_EQ(s.hotY, large ? c.largeHotY : c.hotY);
      if (s.width == 0) continue;
      EXPECT_EQ(s.rowBytes, 2);
      // The hot spot is on a pixel the shape draws (or inverts).
      const uint16_t bit = uint16_t(0x8000 >> s.hotX);
      EXPECT_TRUE(!(s.andMask[s.hotY] & bit) || (s.xorMask[s.hotY] & bit) || c.index == 3 ||
                  c.index == 7)
          << "open-centred crosses excepted";
    }
    inputStop();
  }
}

}  // namespace
}  // namespace inputtest
