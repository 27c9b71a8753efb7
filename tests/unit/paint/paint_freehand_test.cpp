// The freehand tool through the tool state machine: a stroke is on the screen at once and in
// the page after the next press; the right button paints in the background colour; Space
// during the stroke takes it back.
#include "machine/bios.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

struct PaintFreehand : ::testing::TestWithParam<Layout>, PaintToolRig {
  PaintFreehand() : PaintToolRig(GetParam()) {}
  void drag(int button, int x0, int y0, int x1, int y1) {
    mouse(MOUSE_DOWN, button, x0, y0);
    for (int i = 1; i <= 4; ++i) mouse(MOUSE_MOVE, button, x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4);
    mouse(MOUSE_UP, button, x1, y1);
  }
};

TEST_P(PaintFreehand, AStrokeIsInThePageAfterTheNextPress) {
  drag(BUTTON_LEFT, 10, 10, 40, 30);
  EXPECT_EQ(rig.onScreen(10, 10), 1);
  EXPECT_EQ(rig.onScreen(25, 20), 1);
  EXPECT_EQ(rig.onScreen(40, 30), 1);
  EXPECT_EQ(rig.onPage(25, 20), 0);
  EXPECT_EQ(toolState.currentTool, TOOL_FREEHAND);
  mouse(MOUSE_MOVE, BUTTON_NONE, 50, 5);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 50, 5);
  EXPECT_EQ(rig.onPage(10, 10), 1);
  EXPECT_EQ(rig.onPage(25, 20), 1);
  EXPECT_EQ(rig.onPage(40, 30), 1);
  mouse(MOUSE_UP, BUTTON_LEFT, 50, 5);
}

TEST_P(PaintFreehand, TheRightButtonPaintsInTheBackgroundColour) {
  picture.backgroundColour = uint16_t(pixelLayout.colourCount - 1);
  drag(BUTTON_RIGHT, 10, 10, 40, 10);
  EXPECT_EQ(rig.onScreen(20, 10), pixelLayout.colourCount - 1);
  drag(BUTTON_LEFT, 10, 20, 40, 20);
  EXPECT_EQ(rig.onScreen(20, 20), 1);
}

TEST_P(PaintFreehand, SpaceDuringTheStrokeLeavesThePictureAsBeforeThePress) {
  drag(BUTTON_LEFT, 5, 35, 30, 35);
  mouse(MOUSE_MOVE, BUTTON_NONE, 10, 10);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 10, 10);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 20, 15);
  const std::vector<int> half = rig.screenPixels();
  EXPECT_EQ(rig.onScreen(15, 12), 1);
  rig.m->bios().keyStroke(0x39, ' ');
  mouse(MOUSE_MOVE, BUTTON_LEFT, 30, 20);
  // The stroke is gone, the tool finished while the button is held, and later moves draw
  // nothing; the release brings the freehand tool back.
  EXPECT_EQ(toolState.currentTool, TOOL_NONE);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 40, 25);
  mouse(MOUSE_UP, BUTTON_LEFT, 40, 25);
  EXPECT_EQ(toolState.currentTool, TOOL_FREEHAND);
  mouse(MOUSE_MOVE, BUTTON_NONE, 60, 5);  // the ghost out of the way
  for (const int x : {10, 15, 20, 30, 40}) EXPECT_EQ(rig.onScreen(x, 10 + (x - 10) / 2), 0) << x;
  EXPECT_EQ(rig.onScreen(20, 35), 1);
  EXPECT_EQ(rig.onPage(20, 35), 1);
}

TEST_P(PaintFreehand, TheGhostFollowsThePointerAndGoesWithIt) {
  mouse(MOUSE_LEAVE, BUTTON_NONE, 5, 5);
  const std::vector<int> before = rig.screenPixels();
  mouse(MOUSE_ENTER, BUTTON_NONE, 30, 20);
  EXPECT_EQ(rig.onScreen(30, 20), 1);
  mouse(MOUSE_MOVE, BUTTON_NONE, 31, 21);
  mouse(MOUSE_MOVE, BUTTON_NONE, 50, 30);
  EXPECT_EQ(rig.onScreen(30, 20), 0);
  EXPECT_EQ(rig.onScreen(50, 30), 1);
  mouse(MOUSE_LEAVE, BUTTON_NONE, 50, 30);
  EXPECT_EQ(rig.screenPixels(), before);
}

TEST_P(PaintFreehand, ToolboxUndoAndClear) {
  drag(BUTTON_LEFT, 10, 10, 40, 30);
  toolboxHooks.undo();
  EXPECT_EQ(rig.onScreen(25, 20), 0);
  toolboxHooks.undo();
  EXPECT_EQ(rig.onScreen(25, 20), 1);
  picture.backgroundColour = 1;
  toolboxHooks.clear();
  EXPECT_EQ(rig.onScreen(3, 3), 1);
  EXPECT_EQ(rig.onPage(3, 3), 0);
  EXPECT_EQ(rig.onPage(25, 20), 1);
  toolboxHooks.undo();
  EXPECT_EQ(rig.onScreen(3, 3), 0);
  EXPECT_EQ(rig.onScreen(25, 20), 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintFreehand, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
