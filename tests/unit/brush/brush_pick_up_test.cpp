// Picking up the custom brush in every pixel layout: rectangles with and without their far
// edges, the handle, stamping the brush elsewhere, the transparent background, the cut of
// the right button, and freehand outlines that take exactly the pixels inside.
#include "unit/brush/brush_test_support.h"

#include "input/tool_mouse.h"
#include "paint/magnifier.h"
#include "paint/page_view.h"
#include "paint/paint_commands.h"
#include "paint/paint_mode.h"

namespace brushtest {
namespace {

struct BrushPickUp : ::testing::TestWithParam<Layout>, BrushRig {
  BrushPickUp() : BrushRig(GetParam()) { paintPattern(); }
};

TEST_P(BrushPickUp, ARectangleTakesTheDraggedBlockWithBothCorners) {
  pickUpRect(5, 6, 14, 12);
  ASSERT_TRUE(customBrushInUse());
  EXPECT_EQ(brushWidth(), 10);
  EXPECT_EQ(brushHeight(), 7);
  EXPECT_EQ(brushArt(), screenArt(5, 6, 10, 7, 0));
  EXPECT_EQ(toolState.currentTool, TOOL_DOTTED_FREEHAND);
  EXPECT_EQ(paintModes.mode, MODE_PAINT);
  // The centred handle.
  EXPECT_EQ(theCustomBrush().handleX, 5);
  EXPECT_EQ(theCustomBrush().handleY, 3);
  EXPECT_TRUE(alerts.shown.empty());
}

TEST_P(BrushPickUp, ExcludeEdgeLeavesTheFarEdgesUnlessAltIsHeld) {
  customBrush.excludeEdge = true;
  pickUpRect(5, 6, 14, 12);
  EXPECT_EQ(brushWidth(), 9);
  EXPECT_EQ(brushHeight(), 6);
  EXPECT_EQ(brushArt(), screenArt(5, 6, 9, 6, 0));
  pickUpRect(5, 6, 14, 12, BUTTON_LEFT, MOD_ALT);
  EXPECT_EQ(brushWidth(), 10);
  EXPECT_EQ(brushHeight(), 7);
}

TEST_P(BrushPickUp, WithoutTheCentredHandleTheHandleIsWhereTheDragEnded) {
  brushes.handleCentred = false;
  pickUpRect(5, 6, 14, 12);
  EXPECT_EQ(theCustomBrush().handleX, 9);
  EXPECT_EQ(theCustomBrush().handleY, 6);
  // Dragged up and to the left: the top-left corner.
  pickUpRect(14, 12, 5, 6);
  EXPECT_EQ(brushArt(), screenArt(5, 6, 10, 7, 0));
  EXPECT_EQ(theCustomBrush().handleX, 0);
  EXPECT_EQ(theCustomBrush().handleY, 0);
}

TEST_P(BrushPickUp, TheStampedBlockEqualsTheSourceBlockWithoutItsTransparentPixels) {
  Raster& page = picture.page;
  setPixel(page, 6, 6, 0);  // one background pixel inside the block
  redrawView();
  pickUpRect(3, 4, 13, 10);
  const PixelGrid picked = brushPixels();
  const int fill = pixelLayout.colourCount - 1;
  for (int y = 20; y < 27; ++y)
    for (int x = 30; x < 41; ++x) setPixel(page, x, y, fill);
  redrawView();
  // The handle (5, 3) where the pointer clicks.
  click(BUTTON_LEFT, 35, 23);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 11; ++x) {
      const int want = brushOpaque(x, y) ? picked.at(x, y) : fill;
      ASSERT_EQ(rig.onScreen(30 + x, 20 + y), want) << x << "," << y;
      ASSERT_EQ(brushOpaque(x, y), picked.at(x, y) != 0) << x << "," << y;
    }
  }
  EXPECT_FALSE(brushOpaque(3, 2));
}

TEST_P(BrushPickUp, TheBackgroundColourIsNotStamped) {
  // A block whose middle is the background colour: stamped over another colour, the middle
  // shows what was under it.
  Raster& page = picture.page;
  for (int y = 10; y < 15; ++y)
    for (int x = 10; x < 15; ++x) setPixel(page, x, y, (x == 12 && y == 12) ? 0 : 1);
  for (int y = 30; y < 35; ++y)
    for (int x = 40; x < 45; ++x) setPixel(page, x, y, pixelLayout.colourCount - 1);
  redrawView();
  pickUpRect(10, 10, 14, 14);
  click(BUTTON_LEFT, 42, 32);
  EXPECT_EQ(rig.onScreen(42, 32), pixelLayout.colourCount - 1);
  EXPECT_EQ(rig.onScreen(41, 32), 1);
  EXPECT_EQ(rig.onScreen(40, 30), 1);
}

TEST_P(BrushPickUp, TheRightButtonCutsThePixelsOut) {
  pickUpRect(5, 6, 14, 12, BUTTON_RIGHT);
  EXPECT_EQ(brushWidth(), 10);
  for (int y = 6; y <= 12; ++y)
    for (int x = 5; x <= 14; ++x) ASSERT_EQ(rig.onScreen(x, y), 0) << x << "," << y;
  EXPECT_EQ(rig.onScreen(15, 6), patternColour(15, 6));
  EXPECT_EQ(rig.onScreen(4, 12), patternColour(4, 12));
  // The cut is a change like any other: undo brings the pixels back.
  commandUndo(0);
  EXPECT_EQ(rig.onScreen(5, 6), patternColour(5, 6));
}

TEST_P(BrushPickUp, ARectangleOutsideThePageViewPicksNothing) {
  surfaceSetView(Rect{0, 4, 72, 44}, 0, 0);
  selectTool(TOOL_PICK_UP_RECT);
  drag(BUTTON_LEFT, 66, 5, 70, 8);  // right of the 64 pixels of the page
  EXPECT_FALSE(customBrushExists());
  EXPECT_TRUE(alerts.shown.empty());
  EXPECT_EQ(brushes.current, &brushes.builtin);
}

// The outline tools: a press and moves with the button held add points, then clicks; a
// click within 5 pixels of the first point closes the outline.
TEST_P(BrushPickUp, AFreehandOutlineTakesExactlyThePixelsInside) {
  selectTool(34);
  toolMouse(MOUSE_MOVE, BUTTON_NONE, 10, 5, 0);
  toolMouse(MOUSE_DOWN, BUTTON_LEFT, 10, 5, 0);
  toolMouse(MOUSE_MOVE, BUTTON_LEFT, 30, 5, 0);
  toolMouse(MOUSE_UP, BUTTON_LEFT, 30, 5, 0);
  EXPECT_EQ(toolState.currentTool, 35);
  click(BUTTON_LEFT, 10, 25);
  EXPECT_EQ(toolState.currentTool, 35);
  click(BUTTON_LEFT, 11, 7);
  ASSERT_EQ(toolState.currentTool, TOOL_DOTTED_FREEHAND);
  ASSERT_TRUE(customBrushInUse());
  // The triangle (10, 5), (30, 5), (10, 25): row 5 + k runs from x = 10 to 29 - k; the
  // slanted edge's pixel and the bottom row stay outside.
  EXPECT_EQ(brushWidth(), 21);
  EXPECT_EQ(brushHeight(), 21);
  const PixelGrid picked = brushPixels();
  for (int k = 0; k < 21; ++k) {
    for (int x = 10; x <= 30; ++x) {
      const bool inside = x <= 29 - k && k < 20;
      ASSERT_EQ(brushOpaque(x - 10, k), inside && patternColour(x, 5 + k) != 0) << x << "," << k;
      if (inside) {
        ASSERT_EQ(picked.at(x - 10, k), patternColour(x, 5 + k));
      }
    }
  }
  // The rubber bands are gone from the screen.
  leave();
  for (int x = 10; x <= 30; ++x) EXPECT_EQ(rig.onScreen(x, 5), patternColour(x, 5)) << x;
}

TEST_P(BrushPickUp, SpaceClosesTheOutline) {
  selectTool(34);
  drag(BUTTON_LEFT, 20, 10, 40, 10);
  click(BUTTON_LEFT, 40, 30);
  click(BUTTON_LEFT, 20, 30);
  finishTool();
  ASSERT_TRUE(customBrushInUse());
  EXPECT_EQ(brushWidth(), 21);
  EXPECT_EQ(brushHeight(), 21);
  EXPECT_EQ(toolState.currentTool, TOOL_DOTTED_FREEHAND);
  leave();
  for (int y = 10; y <= 30; ++y) EXPECT_EQ(rig.onScreen(40, y), patternColour(40, y)) << y;
}

TEST_P(BrushPickUp, AClickNearTheFirstOfTwoPointsDoesNotClose) {
  selectTool(34);
  click(BUTTON_LEFT, 20, 10);
  click(BUTTON_LEFT, 40, 10);
  click(BUTTON_LEFT, 21, 11);
  EXPECT_EQ(toolState.currentTool, 35);
  EXPECT_FALSE(customBrushExists());
  finishTool();
  EXPECT_TRUE(customBrushExists());
}

TEST_P(BrushPickUp, AnOutlineOfOnePointPicksNothing) {
  selectTool(34);
  click(BUTTON_LEFT, 20, 10);
  EXPECT_EQ(toolState.currentTool, 35);
  finishTool();
  EXPECT_FALSE(customBrushExists());
  EXPECT_EQ(toolState.currentTool, 34);
  leave();
  for (int x = 18; x <= 22; ++x) EXPECT_EQ(rig.onScreen(x, 10), patternColour(x, 10)) << x;
}

TEST_P(BrushPickUp, APickUpBeyondWhatTheNormalViewShowsSwitchesTheMagnifierOff) {
  magnifierOn(10, 10);
  ASSERT_TRUE(pageView.magnifierActive);
  const Rect shown = surface.visible;
  ASSERT_LT(shown.w, 60);
  pickUpRect(shown.x, shown.y, shown.x + 2, shown.y + 2);  // inside: the magnifier stays
  EXPECT_TRUE(pageView.magnifierActive);
  pickUpRect(0, 0, 59, 35);
  EXPECT_FALSE(pageView.magnifierActive);
  // What the normal view shows now of the page rectangle dragged (the view scrolled with
  // the magnifier on), more than it showed before.
  Rect dragged, got;
  const ToolState& t = toolState;
  rectFromCorners(&dragged, t.previousAnchor.x, t.previousAnchor.y, t.previousRelease.x, t.previousRelease.y);
  rectIntersect(&got, dragged, &surface.visible);
  EXPECT_GT(got.w, shown.w);
  EXPECT_EQ(brushWidth(), got.w);
  EXPECT_EQ(brushHeight(), got.h);
}

TEST_P(BrushPickUp, TheBrushKeepsThePaletteAndRangesOfItsPickUp) {
  paletteState.cycleRanges[3] = CycleRange{0, 100, 0, 1, 1};
  picture.palette[1] = 0x123456;
  pickUpRect(5, 6, 14, 12);
  PaletteEntry kept[PALETTE_SIZE];
  ASSERT_EQ(paletteSlotLoad(PALETTE_SLOT_BRUSH, kept), 0);
  EXPECT_EQ(kept[1], 0x123456u);
  EXPECT_EQ(customBrush.ranges[3].rate, 100);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BrushPickUp, ::testing::ValuesIn(painttest::kLayouts), layoutName);

}  // namespace
}  // namespace brushtest
