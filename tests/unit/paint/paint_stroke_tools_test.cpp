// The stroke tools through the tool state machine: the curve's two drags, the multi-point
// curve until Space, the rotated ellipse's two stages and its key, and the airbrush with
// its dots inside the radius; the dot spacing set as the frame-type requester sets
// it applies to lines and not to freehand strokes.
#include <cstdlib>

#include "input/commands_codes.h"
#include "paint/airbrush.h"
#include "paint/airbrush_size.h"
#include "paint/frame_spacing.h"
#include "paint/line_routines.h"
#include "paint/rotated_ellipse.h"
#include "paint/stamp.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

struct PaintStrokeTools : ::testing::Test, PaintToolRig {
  PaintStrokeTools() : PaintToolRig(kLayouts[3]) { requestBrush(0); }
  ~PaintStrokeTools() override {
    brushSpacing = BrushSpacing{};
    setAirbrushRadius(kAirbrushDefaultRadius);
  }
  void drag(int x0, int y0, int x1, int y1) {
    mouse(MOUSE_MOVE, BUTTON_NONE, x0, y0);
    mouse(MOUSE_DOWN, BUTTON_LEFT, x0, y0);
    mouse(MOUSE_MOVE, BUTTON_LEFT, x1, y1);
    mouse(MOUSE_UP, BUTTON_LEFT, x1, y1);
  }
  // The bounding box of what the screen shows of the page.
  Rect shown() {
    Rect r;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 64; ++x)
        if (rig.onScreen(x, y)) rectUnion(&r, Rect{int16_t(x), int16_t(y), 1, 1});
    return r;
  }
  // The same without the feedback of the pointer's place.
  Rect extent() {
    mouse(MOUSE_LEAVE, BUTTON_NONE, 0, 0);
    const Rect r = shown();
    mouse(MOUSE_ENTER, BUTTON_NONE, 0, 0);
    return r;
  }
};

TEST_F(PaintStrokeTools, TheCurveTakesTwoDrags) {
  selectTool(TOOL_CURVE);
  drag(10, 30, 50, 30);
  EXPECT_EQ(toolState.currentTool, TOOL_CURVE_BEND);
  EXPECT_EQ(extent(), (Rect{}));  // the chord was feedback only
  drag(30, 25, 30, 10);
  EXPECT_EQ(toolState.currentTool, TOOL_CURVE);
  EXPECT_EQ(rig.onScreen(30, 10), 1);  // through the bend point
  EXPECT_EQ(rig.onScreen(10, 30), 1);
  EXPECT_EQ(rig.onScreen(50, 30), 1);
  EXPECT_EQ(rig.onScreen(30, 30), 0);
}

TEST_F(PaintStrokeTools, TheMultiPointCurveGoesOnUntilSpace) {
  selectTool(45);
  drag(5, 30, 20, 30);
  EXPECT_EQ(toolState.currentTool, 60);
  drag(12, 20, 12, 20);  // the first segment bent through (12, 20)
  EXPECT_EQ(toolState.currentTool, 61);
  EXPECT_EQ(rig.onPage(12, 20), 1);  // committed
  drag(40, 30, 40, 30);  // the next end
  EXPECT_EQ(toolState.currentTool, 62);
  drag(30, 38, 30, 38);  // bent through (30, 38)
  EXPECT_EQ(toolState.currentTool, 61);
  EXPECT_EQ(rig.onPage(30, 38), 1);
  EXPECT_EQ(rig.onPage(40, 30), 1);
  finishTool();
  EXPECT_EQ(toolState.currentTool, 45);
}

TEST_F(PaintStrokeTools, TheRotatedEllipseTurnsItsCornerToThePointer) {
  selectTool(48);
  drag(32, 20, 44, 24);  // radii 12 and 4
  EXPECT_EQ(toolState.currentTool, 50);
  EXPECT_EQ(extent(), (Rect{}));  // nothing drawn yet
  mouse(MOUSE_MOVE, BUTTON_NONE, 44, 24);  // the corner where it was: upright
  EXPECT_EQ(shown(), (Rect{20, 16, 25, 9}));
  // The corner (12, 4) turned a quarter round: (-4, 12); the ellipse stands up.
  drag(28, 32, 28, 32);
  EXPECT_EQ(toolState.currentTool, 48);
  const Rect turned = extent();
  EXPECT_NEAR(turned.w, 9, 1);
  EXPECT_NEAR(turned.h, 25, 1);
  EXPECT_NEAR(turned.x + turned.w / 2, 32, 1);
}

TEST_F(PaintStrokeTools, TheEllipseKeyInTheRotationStageTurnsTheRotationOff) {
  // The rotation stays for the next ellipse: its first drag shows it turned.
  const auto sizeAfterTurning = [&](bool key) {
    selectTool(48);
    drag(32, 20, 44, 24);
    mouse(MOUSE_MOVE, BUTTON_NONE, 36, 32);  // turned by about 53 degrees
    if (key) {
      keyRotatedEllipse(CMD_KEY_ELLIPSE);
    } else {
      selectTool(48);
    }
    EXPECT_EQ(toolState.currentTool, 48);
    rig.screenFill(0);
    mouse(MOUSE_MOVE, BUTTON_NONE, 32, 20);
    mouse(MOUSE_DOWN, BUTTON_LEFT, 32, 20);
    mouse(MOUSE_MOVE, BUTTON_LEFT, 44, 24);
    const Rect r = shown();
    mouse(MOUSE_UP, BUTTON_LEFT, 44, 24);
    return r;
  };
  EXPECT_NE(sizeAfterTurning(false), (Rect{20, 16, 25, 9}));
  EXPECT_EQ(sizeAfterTurning(true), (Rect{20, 16, 25, 9}));
  keyRotatedEllipse(CMD_KEY_FILLED_ELLIPSE);
  EXPECT_EQ(toolState.currentTool, 49);
}

TEST_F(PaintStrokeTools, AirbrushDotsStayWithinTheRadius) {
  setAirbrushRadius(10);
  for (const bool halved : {false, true}) {
    aspectSet(Aspect{uint8_t(halved ? 1 : 0), 0, 1, 1});
    rig.screenFill(0);
    beginPermanent();
    for (int i = 0; i < 40; ++i) spray(Point{32, 20}, Point{32, 20});
    endPermanent();
    const Rect r = extent();
    const int across = halved ? 5 : 10;
    EXPECT_GE(r.x, 32 - across) << halved;
    EXPECT_LE(r.x + r.w - 1, 32 + across) << halved;
    EXPECT_GE(r.y, 10);
    EXPECT_LE(r.y + r.h - 1, 30);
    EXPECT_GT(r.h, 8);  // spread about the whole radius
  }
  aspectSet(Aspect{});
}

TEST_F(PaintStrokeTools, TheAirbrushSpraysAtThePressAndAlongTheDrag) {
  selectTool(TOOL_AIRBRUSH);
  mouse(MOUSE_MOVE, BUTTON_NONE, 20, 20);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 20, 20);
  mouse(MOUSE_LEAVE, BUTTON_LEFT, 20, 20);
  EXPECT_GT(extent().w, 0);
  EXPECT_TRUE(rectContainsPoint(surface.changed, 20, 20));
}

TEST_F(PaintStrokeTools, TheAirbrushKeysChangeItsRadius) {
  selectTool(TOOL_AIRBRUSH);
  setAirbrushRadius(20);
  airbrushSizeKey(true);
  EXPECT_EQ(airbrushRadius, 21);
  setAirbrushRadius(2);
  airbrushSizeKey(false);
  EXPECT_EQ(airbrushRadius, 2);
}

TEST_F(PaintStrokeTools, SpacingAppliesToLinesNotToFreehand) {
  setFrameSpacing(FrameSpacing{true, false, 4});
  beginPermanent();
  chooseLineRoutine();
  drawSegment(0, 5, 20, 5);
  drawLine(0, 10, 20, 10);
  endPermanent();
  int freehand = 0, line = 0;
  for (int x = 0; x <= 20; ++x) freehand += rig.onScreen(x, 5), line += rig.onScreen(x, 10);
  EXPECT_EQ(freehand, 21);
  EXPECT_EQ(line, 6);  // 0, 4, 8, 12, 16, 20
  // Off keeps the mode for the next time.
  setFrameSpacing(FrameSpacing{false, true, 0});
  EXPECT_EQ(brushSpacing.kind, SPACING_CONTINUOUS);
  EXPECT_EQ(brushSpacing.n, 4);
  EXPECT_TRUE(frameSpacing().totalDots);
  setFrameSpacing(FrameSpacing{true, true, 3});
  EXPECT_EQ(brushSpacing.kind, SPACING_TOTAL_DOTS);
}

}  // namespace
}  // namespace painttest
