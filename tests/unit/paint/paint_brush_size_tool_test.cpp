// The brush-size tool: the size follows the drag from the anchor, the brush of each size is
// shown meanwhile, and the release chooses it (or sets the airbrush's radius).
#include "paint/airbrush_size.h"
#include "paint/ghost.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

struct PaintBrushSizeTool : ::testing::Test, PaintToolRig {
  PaintBrushSizeTool() : PaintToolRig(kLayouts[4]) {}
  ~PaintBrushSizeTool() override { airbrushRadius = kAirbrushDefaultRadius; }
  void start(bool airbrush) {
    toolboxHooks.brushSizeFor(airbrush);
    selectTool(TOOL_BRUSH_SIZE);
  }
};

TEST_F(PaintBrushSizeTool, TheDragSetsTheSizeOfTheBrush) {
  requestBrush(0x1002);
  start(false);
  mouse(MOUSE_MOVE, BUTTON_NONE, 30, 20);
  // The anchor is the size up and left of the pointer: the disc of size 2 centred there.
  EXPECT_TRUE(ghostShown(currentBrush()));
  EXPECT_EQ(rig.onScreen(28, 18), 1);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 30, 20);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 40, 25);
  EXPECT_EQ(brushes.built, 0x100C);
  EXPECT_EQ(rig.onScreen(28 + 11, 18), 1);  // the disc of size 12 around the anchor
  mouse(MOUSE_UP, BUTTON_LEFT, 40, 25);
  EXPECT_EQ(brushes.built, 0x100C);
  EXPECT_EQ(brushes.requested, 0x100C);
  EXPECT_EQ(toolState.currentTool, TOOL_FREEHAND);
  EXPECT_EQ(paintModes.mode, MODE_SINGLE_COLOR);
}

TEST_F(PaintBrushSizeTool, DotPatternsCountInHalves) {
  requestBrush(0x3003);
  start(false);
  mouse(MOUSE_MOVE, BUTTON_NONE, 30, 20);
  EXPECT_EQ(brushes.built, 0x3003);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 30, 20);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 28, 24);  // 10 from the anchor (24, 14)
  mouse(MOUSE_UP, BUTTON_LEFT, 28, 24);
  EXPECT_EQ(brushes.built, 0x3005);
}

TEST_F(PaintBrushSizeTool, TheAirbrushRadiusAndItsToolNext) {
  requestBrush(0x2004);
  start(true);
  mouse(MOUSE_MOVE, BUTTON_NONE, 40, 30);  // anchor (16, 6)
  mouse(MOUSE_DOWN, BUTTON_LEFT, 40, 30);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 30, 20);
  mouse(MOUSE_UP, BUTTON_LEFT, 30, 20);
  EXPECT_EQ(airbrushRadius, 14);
  EXPECT_EQ(brushes.built, 0x2004);
  EXPECT_EQ(toolState.currentTool, TOOL_AIRBRUSH);
}

TEST_F(PaintBrushSizeTool, LeavingWithoutAReleaseKeepsTheBrush) {
  requestBrush(0x1003);
  start(false);
  mouse(MOUSE_MOVE, BUTTON_NONE, 30, 20);
  selectTool(TOOL_FREEHAND);
  EXPECT_EQ(brushes.built, 0x1003);
}

}  // namespace
}  // namespace painttest
