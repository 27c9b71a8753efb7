// The custom brush's transforms in every pixel layout: flips, quarter turns, halving and
// doubling from the base copy, the size steps, outline and restore, and the stretch, shear
// and rotation tools driven by the mouse; each gives exact pixels, and the ones that undo
// each other give the brush back bit for bit.
#include "unit/brush/brush_test_support.h"

#include <cstring>

#include "brush/brush_commands.h"
#include "brush/perspective.h"
#include "brush/brush_outline.h"
#include "brush/brush_size.h"
#include "brush/brush_turns.h"
#include "brush/transform_tools.h"
#include "input/commands_codes.h"
#include "input/tool_mouse.h"
#include "machine/bios.h"
#include "paint/curve.h"

namespace brushtest {
namespace {

struct BrushTransforms : ::testing::TestWithParam<Layout>, BrushRig {
  BrushTransforms() : BrushRig(GetParam()) { paintPattern(); }

  // The brush as its pixels, mask and handle.
  struct Shot {
    std::string art;
    int16_t hx, hy;
    bool operator==(const Shot&) const = default;
  };
  Shot shot() { return Shot{brushArt(), theCustomBrush().handleX, theCustomBrush().handleY}; }
  // A pick-up with one background pixel inside, so that the mask has a hole.
  void pickUp(int x, int y, int w, int h) {
    setPixel(picture.page, x + 1, y + 1, 0);
    redrawView();
    pickUpRect(x, y, x + w - 1, y + h - 1);
    ASSERT_EQ(brushWidth(), w);
    ASSERT_EQ(brushHeight(), h);
  }
};

TEST_P(BrushTransforms, TwoFlipsEachWayAndFourTurnsGiveTheBrushBack) {
  pickUp(3, 4, 7, 5);
  const Shot first = shot();
  commandFlip(CMD_FLIP_HORIZONTAL);
  EXPECT_NE(shot(), first);
  commandFlip(CMD_FLIP_HORIZONTAL);
  EXPECT_EQ(shot(), first);
  commandFlip(CMD_FLIP_VERTICAL);
  EXPECT_NE(shot(), first);
  commandFlip(CMD_FLIP_VERTICAL);
  EXPECT_EQ(shot(), first);
  for (int i = 0; i < 4; ++i) {
    commandRotate(CMD_ROTATE_90);
    EXPECT_EQ(brushWidth(), i % 2 ? 7 : 5);
  }
  EXPECT_EQ(shot(), first);
  EXPECT_TRUE(alerts.shown.empty());
}

TEST_P(BrushTransforms, AFlipMovesTheHandleAndHalfATurnIsBothFlips) {
  pickUp(3, 4, 7, 5);
  const PixelGrid before = brushPixels();
  commandFlip(CMD_FLIP_HORIZONTAL);
  EXPECT_EQ(theCustomBrush().handleX, 7 - 3 - 1);
  EXPECT_EQ(brushPixels().at(0, 1), before.at(6, 1));
  commandFlip(CMD_FLIP_HORIZONTAL);
  commandRotate(CMD_ROTATE_180);
  const PixelGrid half = brushPixels();
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(half.at(x, y), before.at(6 - x, 4 - y));
}

TEST_P(BrushTransforms, AQuarterTurnPutsTheTopLeftPixelTopRight) {
  pickUp(10, 10, 3, 2);
  const PixelGrid before = brushPixels();
  commandRotate(CMD_ROTATE_90);
  EXPECT_EQ(brushWidth(), 2);
  EXPECT_EQ(brushHeight(), 3);
  EXPECT_EQ(brushPixels().at(1, 0), before.at(0, 0));
  // The centred handle (1, 1) of the 3 x 2 brush goes to (2 - 1 - 1, 1).
  EXPECT_EQ(theCustomBrush().handleX, 0);
  EXPECT_EQ(theCustomBrush().handleY, 1);
}

TEST_P(BrushTransforms, HalvingThenDoublingGivesThePixelsBack) {
  pickUp(2, 3, 12, 8);
  const Shot first = shot();
  commandHalve(CMD_HALVE_BOTH);
  EXPECT_EQ(brushWidth(), 6);
  EXPECT_EQ(brushHeight(), 4);
  commandDouble(CMD_DOUBLE_BOTH);
  EXPECT_EQ(shot(), first);
  commandHalve(CMD_HALVE_BOTH);
  commandHalve(CMD_HALVE_BOTH);
  EXPECT_EQ(brushWidth(), 3);
  commandDouble(CMD_DOUBLE_BOTH);
  commandDouble(CMD_DOUBLE_BOTH);
  EXPECT_EQ(shot(), first);
}

TEST_P(BrushTransforms, WidthAndHeightChangeAlone) {
  pickUp(2, 3, 12, 8);
  const PixelGrid base = brushPixels();
  commandDouble(CMD_DOUBLE_WIDTH);
  EXPECT_EQ(brushWidth(), 24);
  EXPECT_EQ(brushHeight(), 8);
  EXPECT_EQ(brushPixels().at(23, 7), base.at(11, 7));
  commandHalve(CMD_HALVE_HEIGHT);
  EXPECT_EQ(brushWidth(), 24);
  EXPECT_EQ(brushHeight(), 4);
  EXPECT_EQ(brushPixels().at(2, 1), base.at(1, 2));
}

TEST_P(BrushTransforms, HalvingABrushOnePixelWideKeepsItOneWide) {
  pickUp(20, 5, 1, 6);
  commandHalve(CMD_HALVE_BOTH);
  EXPECT_EQ(brushWidth(), 1);
  EXPECT_EQ(brushHeight(), 3);
}

TEST_P(BrushTransforms, ABrushDoubledPastTheScreenStaysAsItWas) {
  pickUp(2, 2, 50, 30);  // the screen is 80 x 48
  const Shot first = shot();
  commandDouble(CMD_DOUBLE_BOTH);
  EXPECT_EQ(shot(), first);
  ASSERT_EQ(alerts.shown.size(), 1u);
  EXPECT_EQ(alerts.shown[0], "Can't make a brush|larger than the screen.");
  // The scales did not move: doubling the width alone still fits.
  commandDouble(CMD_DOUBLE_WIDTH);
  EXPECT_EQ(alerts.shown.size(), 2u);
  commandHalve(CMD_HALVE_WIDTH);
  EXPECT_EQ(brushWidth(), 25);
}

TEST_P(BrushTransforms, TheStepKeysScaleByTwelveElevenths) {
  pickUp(2, 3, 12, 12);
  commandBrushStep(CMD_KEY_BRUSH_BIGGER);
  EXPECT_EQ(brushWidth(), 13);  // 12 * 12 / 11
  // The scale back down is 65,535 / 65,536 of the base: the size truncates to 11.
  commandBrushStep(CMD_KEY_BRUSH_SMALLER);
  EXPECT_EQ(customBrush.scaleX, 65535);
  EXPECT_EQ(brushWidth(), 11);
  rig.m->bios().setShiftFlags(0x01);
  commandBrushStep(CMD_KEY_BRUSH_BIGGER);
  EXPECT_EQ(brushWidth(), 14);  // 12 * 6 / 5
  rig.m->bios().setShiftFlags(0);
}

TEST_P(BrushTransforms, BuiltInBrushesHalveAndDoubleTheirSizeAndRefuseTheRest) {
  requestBrush(0x1004);
  commandHalve(CMD_HALVE_BOTH);
  EXPECT_EQ(brushes.built, 0x1002);
  commandDouble(CMD_DOUBLE_BOTH);
  EXPECT_EQ(brushes.built, 0x1004);
  requestBrush(0);
  commandDouble(CMD_DOUBLE_BOTH);
  EXPECT_EQ(brushes.built, 0x1001);
  EXPECT_TRUE(alerts.shown.empty());
  commandDouble(CMD_DOUBLE_WIDTH);
  commandFlip(CMD_FLIP_HORIZONTAL);
  commandRotate(CMD_ROTATE_90);
  commandTransformTool(CMD_ROTATE_ANY);
  ASSERT_EQ(alerts.shown.size(), 4u);
  for (const std::string& a : alerts.shown) EXPECT_EQ(a, "Can't transform built-in|brush.");
  EXPECT_EQ(toolState.currentTool, TOOL_FREEHAND);
  // Stretch both ways drags the built-in brush's size instead.
  commandTransformTool(CMD_STRETCH_BOTH);
  EXPECT_EQ(toolState.currentTool, TOOL_BRUSH_SIZE);
}

TEST_P(BrushTransforms, TheOutlineOfOnePixelIsAPlus) {
  removeFeedback();
  rasterFill(picture.page, 0);
  setPixel(picture.page, 20, 20, 1);
  redrawView();
  picture.foregroundColour = uint16_t(pixelLayout.colourCount - 1);
  pickUpRect(20, 20, 20, 20);
  commandOutline(0);
  const std::string f = pixelLayout.colourCount > 16 ? "ff" : pixelLayout.colourCount == 16 ? "f" : pixelLayout.colourCount == 4 ? "3" : "1";
  const std::string one = pixelLayout.colourCount > 16 ? "01" : "1", none = pixelLayout.colourCount > 16 ? ".." : ".";
  EXPECT_EQ(brushArt(), none + f + none + "\n" + f + one + f + "\n" + none + f + none + "\n");
  EXPECT_EQ(theCustomBrush().handleX, 1);
  EXPECT_EQ(theCustomBrush().handleY, 1);
}

TEST_P(BrushTransforms, TheBrushHandleItemMovesTheHandleAndKeepsThePlanePlace) {
  pickUp(2, 3, 7, 5);  // 7 x 5, the handle at the centre
  perspective.matrix[0][0] = perspective.matrix[1][1] = perspective.matrix[2][2] = kFixedOne;
  perspView.planeOrigin = Vec3{10 * kFixedOne, 20 * kFixedOne, 0};
  commandBrushHandle(CMD_BRUSH_HANDLE);
  EXPECT_FALSE(brushHandleOn(0));
  EXPECT_EQ(theCustomBrush().handleX, 6);
  EXPECT_EQ(theCustomBrush().handleY, 4);
  // Moved by (3, 2) inside the brush: the plane point moves with it, in square units.
  EXPECT_EQ(perspView.planeOrigin[0], (10 + (3 << aspectConversion.xs)) * kFixedOne);
  EXPECT_EQ(perspView.planeOrigin[1], (20 + (2 << aspectConversion.ys)) * kFixedOne);
  commandBrushHandle(CMD_BRUSH_HANDLE);
  EXPECT_TRUE(brushHandleOn(0));
  EXPECT_EQ(theCustomBrush().handleX, 3);
  EXPECT_EQ(theCustomBrush().handleY, 2);
  EXPECT_EQ(perspView.planeOrigin, (Vec3{10 * kFixedOne, 20 * kFixedOne, 0}));
  requestBrush(0x1002);  // a built-in brush follows the rule as well
  commandBrushHandle(CMD_BRUSH_HANDLE);
  EXPECT_EQ(currentBrush().handleX, currentBrush().image.bounds.w - 1);
  commandBrushHandle(CMD_BRUSH_HANDLE);
  EXPECT_EQ(currentBrush().handleX, currentBrush().image.bounds.w / 2);
  perspective = PerspectiveSettings{};
  perspView = PerspectiveView{};
}

TEST_P(BrushTransforms, RestoreGoesBackToTheBaseCopy) {
  pickUp(2, 3, 12, 8);
  const Shot first = shot();
  commandHalve(CMD_HALVE_WIDTH);
  commandRestoreBrush(0);
  EXPECT_EQ(shot(), first);
  EXPECT_EQ(customBrush.transformKind, TRANSFORM_NONE);
  // A built-in brush chosen meanwhile: restore paints with the custom brush again.
  requestBrush(0x1002);
  commandRestoreBrush(0);
  EXPECT_TRUE(customBrushInUse());
  EXPECT_EQ(toolState.currentTool, TOOL_DOTTED_FREEHAND);
}

TEST_P(BrushTransforms, RestoreWithoutACustomBrushSaysHowToMakeOne) {
  commandRestoreBrush(0);
  ASSERT_EQ(alerts.shown.size(), 1u);
  EXPECT_EQ(alerts.shown[0], "bEFORe uSING tHIs tOOl,|cREATe a cUSTOm bRUSh.");
}

// The rotation tool: pressed at p, the pivot lies w pixels left of it; the release point's
// direction from the pivot is the angle.
struct Turned {
  int releaseDx, releaseDy;
};

TEST_P(BrushTransforms, RotatingStraightDownIsTheQuarterTurn) {
  pickUp(3, 4, 9, 5);
  commandRotate(CMD_ROTATE_90);
  const Shot quarter = shot();
  pickUp(3, 4, 9, 5);
  commandTransformTool(CMD_ROTATE_ANY);
  ASSERT_EQ(toolState.currentTool, TOOL_ROTATE);
  drag(BUTTON_LEFT, 40, 20, 40 - 9, 32);
  EXPECT_EQ(brushArt(), quarter.art);
  EXPECT_EQ(toolState.currentTool, TOOL_DOTTED_FREEHAND);
}

TEST_P(BrushTransforms, RotatingByNothingGivesTheBaseCopy) {
  pickUp(3, 4, 9, 5);
  const Shot first = shot();
  for (const Turned& t : {Turned{12, 0}, Turned{0, 0}}) {
    commandTransformTool(CMD_ROTATE_ANY);
    drag(BUTTON_LEFT, 40, 20, 40 - 9 + t.releaseDx, 20 + t.releaseDy);
    EXPECT_EQ(shot(), first);
  }
}

TEST_P(BrushTransforms, EachRotationStartsFromTheBaseCopy) {
  pickUp(3, 4, 9, 5);
  const Shot first = shot();
  commandTransformTool(CMD_ROTATE_ANY);
  drag(BUTTON_LEFT, 40, 20, 40 - 9 + 10, 27);  // some angle
  EXPECT_NE(brushArt(), first.art);
  commandTransformTool(CMD_ROTATE_ANY);
  drag(BUTTON_LEFT, 40, 20, 40 - 9 + 10, 20);  // none
  EXPECT_EQ(brushArt(), first.art);
}

TEST_P(BrushTransforms, LeavingTheRotationToolPutsTheBaseCopyBack) {
  pickUp(3, 4, 9, 5);
  const Shot first = shot();
  commandTransformTool(CMD_ROTATE_ANY);
  selectTool(TOOL_DOTTED_FREEHAND);
  EXPECT_EQ(shot(), first);
}

TEST_P(BrushTransforms, AShearOfNothingLeavesTheBrushAndDragsMoveTheBottomRow) {
  pickUp(3, 4, 6, 4);
  const Shot first = shot();
  const PixelGrid base = brushPixels();
  commandTransformTool(CMD_SHEAR_HORIZONTAL);
  ASSERT_EQ(toolState.currentTool, TOOL_SHEAR);
  // Pressed with the handle one beyond the bottom-right corner: d is the distance dragged.
  toolMouse(MOUSE_ENTER, BUTTON_NONE, 30, 20, 0);
  toolMouse(MOUSE_DOWN, BUTTON_LEFT, 30, 20, 0);
  toolMouse(MOUSE_MOVE, BUTTON_LEFT, 34, 21, 0);
  EXPECT_EQ(brushWidth(), 10);
  toolMouse(MOUSE_MOVE, BUTTON_LEFT, 30, 20, 0);
  EXPECT_EQ(brushArt(), first.art);
  toolMouse(MOUSE_MOVE, BUTTON_LEFT, 32, 20, 0);
  toolMouse(MOUSE_UP, BUTTON_LEFT, 32, 20, 0);
  ASSERT_EQ(brushWidth(), 8);
  const PixelGrid sheared = brushPixels();
  EXPECT_EQ(sheared.at(0, 0), base.at(0, 0));  // the top row stays
  EXPECT_EQ(sheared.at(1, 3), base.at(0, 3));  // the bottom row moved along
  EXPECT_EQ(toolState.currentTool, TOOL_DOTTED_FREEHAND);
}

TEST_P(BrushTransforms, AnUpAndDownShearMovesTheRightColumn) {
  pickUp(3, 4, 4, 6);
  const PixelGrid base = brushPixels();
  commandTransformTool(CMD_SHEAR_VERTICAL);
  drag(BUTTON_LEFT, 30, 20, 30, 24);
  ASSERT_EQ(brushHeight(), 10);
  const PixelGrid sheared = brushPixels();
  EXPECT_EQ(sheared.at(0, 0), base.at(0, 0));
  EXPECT_EQ(sheared.at(3, 3), base.at(3, 0));
}

TEST_P(BrushTransforms, StretchingFollowsTheBottomRightCorner) {
  pickUp(3, 4, 5, 10);
  commandTransformTool(CMD_STRETCH_BOTH);
  ASSERT_EQ(toolState.currentTool, TOOL_STRETCH);
  // The handle is the bottom-right pixel: pressed at (30, 20) the corner is (26, 11).
  drag(BUTTON_LEFT, 30, 20, 35, 25);
  EXPECT_EQ(brushWidth(), 10);
  EXPECT_EQ(brushHeight(), 15);
  // Left of the left edge the size stays.
  commandTransformTool(CMD_STRETCH_BOTH);
  drag(BUTTON_LEFT, 30, 20, 10, 25, 0, 1);
  EXPECT_EQ(brushWidth(), 10);
  EXPECT_EQ(brushHeight(), 15);
}

TEST_P(BrushTransforms, StretchingWithShiftKeepsTheBaseProportionsTheLargerChangeGoverning) {
  pickUp(3, 4, 5, 10);
  commandTransformTool(CMD_STRETCH_BOTH);
  // The corner at (26, 11); the pointer 15 right of and below it asks for 16 x 16.
  drag(BUTTON_LEFT, 30, 20, 41, 26, MOD_SHIFT);
  EXPECT_EQ(brushWidth(), 16);
  EXPECT_EQ(brushHeight(), 32);
}

TEST_P(BrushTransforms, StretchingOneWayKeepsTheOther) {
  pickUp(3, 4, 5, 10);
  commandTransformTool(CMD_STRETCH_WIDTH);
  drag(BUTTON_LEFT, 30, 20, 35, 30);
  EXPECT_EQ(brushWidth(), 10);
  EXPECT_EQ(brushHeight(), 10);
  commandTransformTool(CMD_STRETCH_HEIGHT);
  drag(BUTTON_LEFT, 30, 20, 35, 25);
  EXPECT_EQ(brushWidth(), 10);
  EXPECT_EQ(brushHeight(), 15);
}

// The bend tools: pressed with the handle at the middle of the right edge (32) or of the
// bottom edge (33), the curve starts as that edge, straight.
TEST_P(BrushTransforms, ABendAlongTheStraightEdgeReproducesTheBrush) {
  pickUp(3, 4, 6, 5);
  const PixelGrid base = brushPixels();
  for (const uint16_t code : {uint16_t(CMD_BEND_HORIZONTAL), uint16_t(CMD_BEND_VERTICAL)}) {
    pickUp(3, 4, 6, 5);
    commandTransformTool(code);
    ASSERT_EQ(toolState.currentTool, code == CMD_BEND_HORIZONTAL ? TOOL_BEND : TOOL_BEND_UP_DOWN);
    click(BUTTON_LEFT, 30, 20);
    const bool across = code == CMD_BEND_HORIZONTAL;
    // One pixel more across the curve, the far side transparent.
    ASSERT_EQ(brushWidth(), across ? 7 : 6);
    ASSERT_EQ(brushHeight(), across ? 5 : 6);
    const PixelGrid bent = brushPixels();
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 6; ++x) ASSERT_EQ(bent.at(x, y), base.at(x, y)) << x << "," << y;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(across ? brushOpaque(6, i) : brushOpaque(i, 5));
  }
}

TEST_P(BrushTransforms, BendingTheMiddleMovesTheMiddleRowsAndKeepsTheEnds) {
  pickUp(3, 4, 6, 9);
  const PixelGrid base = brushPixels();
  commandTransformTool(CMD_BEND_HORIZONTAL);
  // The handle (5, 4): the curve runs from (30, 16) to (30, 24) through the pointer.
  drag(BUTTON_LEFT, 30, 20, 36, 20);
  ASSERT_EQ(brushHeight(), 9);
  ASSERT_EQ(brushWidth(), 6 + 7);
  const PixelGrid bent = brushPixels();
  EXPECT_EQ(bent.at(0, 0), base.at(0, 0));  // the top row where it was
  EXPECT_EQ(bent.at(6, 4), base.at(0, 4));  // the middle row pushed along to the pointer
  EXPECT_FALSE(brushOpaque(0, 4));
}

std::vector<Point> curvePoints;

TEST_P(BrushTransforms, BelowTheBottomRowTheBottomEndFollowsAndRowsSpreadAlongTheCurve) {
  pickUp(3, 4, 4, 3);
  const PixelGrid base = brushPixels();
  commandTransformTool(CMD_BEND_HORIZONTAL);
  // Pressed at (30, 20), the handle (3, 1): the curve from (30, 19) bent toward (30, 20);
  // released below the bottom row, its end moves to (40, 21).
  drag(BUTTON_LEFT, 30, 20, 40, 25, 0, 1);
  curvePoints.clear();
  traceConic(Point{30, 19}, Point{30, 20}, Point{40, 21}, [](int x, int y) {
    curvePoints.push_back(Point{int16_t(x), int16_t(y)});
  });
  const int n = int(curvePoints.size());
  ASSERT_GT(n, 3);  // more points than rows: rows repeat
  ASSERT_EQ(brushWidth(), 11 + 4);
  ASSERT_EQ(brushHeight(), 3);
  // Point k lays base row 3k / n with its left end there; later points over earlier ones.
  PixelGrid want;
  want.resize(15, 3);
  want.fill(0);
  for (int k = 0; k < n; ++k) {
    const Point p = curvePoints[size_t(k)];
    std::memcpy(want.row(p.y - 19) + (p.x - 30), base.row(3 * k / n), 4);
  }
  EXPECT_EQ(brushPixels().px, want.px);
}

TEST_P(BrushTransforms, LeavingTheBendToolPutsTheBaseCopyBack) {
  pickUp(3, 4, 6, 5);
  const Shot first = shot();
  commandTransformTool(CMD_BEND_VERTICAL);
  selectTool(TOOL_DOTTED_FREEHAND);
  EXPECT_EQ(shot(), first);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BrushTransforms, ::testing::ValuesIn(painttest::kLayouts), layoutName);

}  // namespace
}  // namespace brushtest
