// The brush drawn on the perspective plane in every pixel layout: facing the screen at the
// screen plane it is the plain stamp, the general renderer gives the same pixels, half the
// size at twice the distance, the scaled stamp that leaves the settings as they were, the
// handle that moves without moving the brush, the wire frame, the keys and the horizon.
#include <cstring>

#include "brush/persp_frame.h"
#include "brush/persp_render.h"
#include "brush/persp_tool.h"
#include "brush/perspective.h"
#include "paint/colour_blend.h"
#include "paint/fill_type.h"
#include "paint/nearest_colour.h"
#include "paint/polygon_fill.h"
#include "paint/stamp.h"
#include "unit/brush/brush_test_support.h"

namespace brushtest {
namespace {

constexpr Fixed fx(int v) { return Fixed(v) * 65536; }
constexpr int kFill = 1;

struct BrushPerspectiveDraw : ::testing::TestWithParam<Layout>, BrushRig {
  BrushPerspectiveDraw() : BrushRig(GetParam()) {
    paintPattern();
    pickUpRect(2, 2, 9, 7);  // 8 x 6, handle (4, 3)
    perspDefaults();
    perspApply();
    perspective.centreX = 32;
    perspective.centreY = 20;
    perspReset();
    blankPage(kFill);
  }
  ~BrushPerspectiveDraw() override { endPermanent(); }

  // The page one colour, on the screen too.
  void blankPage(int c) {
    rasterFill(picture.page, c);
    redrawView();
  }
  // The brush's handle lies over page point (x, y) at depth z.
  static void placeAt(int x, int y, Fixed z) {
    perspView.planeOrigin = Vec3{fx(x - perspective.centreX), fx(y - perspective.centreY), z};
    perspEyeInPlane();
    perspSetEyeSide();
    perspFrame();
  }
  static void tilt(int x, int y, int z) {
    perspective.angleX = degToFixed(x);
    perspective.angleY = degToFixed(y);
    perspective.angleZ = degToFixed(z);
    perspApply();
  }
  // The brush through the span renderer, clamped to its rectangle, as the general path
  // draws it.
  static void drawGeneral() {
    beginPermanent();
    perspRender.tileBrush = false;
    perspFillQuad(FILL_PERSPECTIVE);
    perspRender.tileBrush = true;
  }
  // The plain stamp's screen with its handle at (x, y), the screen then put back.
  std::vector<int> plainStamp(int x, int y) {
    beginPermanent();
    stampAt(x, y);
    endPermanent();
    std::vector<int> shot = rig.screenPixels();
    redrawView();
    return shot;
  }
};

TEST_P(BrushPerspectiveDraw, FacingTheScreenAtTheScreenPlaneItIsThePlainStamp) {
  const std::vector<int> plain = plainStamp(30, 20);
  placeAt(30, 20, 0);
  perspDrawBrush();
  EXPECT_EQ(rig.screenPixels(), plain);
  EXPECT_EQ(perspRender.drawArea, (Rect{26, 17, 8, 6}));
}

TEST_P(BrushPerspectiveDraw, TheSpanRendererGivesThePlainStampToo) {
  const std::vector<int> plain = plainStamp(30, 20);
  placeAt(30, 20, 0);
  drawGeneral();
  EXPECT_EQ(rig.screenPixels(), plain);
}

TEST_P(BrushPerspectiveDraw, AtTwiceTheDistanceItIsACopyOfHalfTheSize) {
  placeAt(30, 20, fx(360));
  perspDrawBrush();
  // The corner (-6, -3) from the centre (32, 20) halved and rounded: (29, 19).
  EXPECT_EQ(perspRender.drawArea, (Rect{29, 19, 4, 3}));
  const PixelGrid brush = brushPixels();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const int c = brush.at(2 * x, 2 * y);
      EXPECT_EQ(rig.onScreen(29 + x, 19 + y), brushOpaque(2 * x, 2 * y) ? c : kFill) << x << "," << y;
    }
  }
  EXPECT_EQ(rig.onScreen(28, 19), kFill);
  EXPECT_EQ(rig.onScreen(33, 19), kFill);
}

// Sixteen samples within each pixel all fall on the same brush pixel: the average is its
// colour, or what was under a transparent one.
TEST_P(BrushPerspectiveDraw, AntiAliasedFacingTheScreenIsTheBrushAsTheNearestColours) {
  perspSetAntiAlias(2);
  placeAt(30, 20, 0);
  drawGeneral();
  const PixelGrid brush = brushPixels();
  const auto nearest = [](int c) {
    const PaletteEntry p = picture.palette[c];
    return int(nearestColour(redOf(p), greenOf(p), blueOf(p)));
  };
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int want = nearest(brushOpaque(x, y) ? brush.at(x, y) : kFill);
      EXPECT_EQ(rig.onScreen(26 + x, 17 + y), want) << x << "," << y;
    }
  }
  perspSetAntiAlias(0);
}

TEST_P(BrushPerspectiveDraw, TheSamplesFollowTheTurns) {
  perspSetAntiAlias(1);
  perspRotate(0, 30);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(perspRender.sampleOffsets[0][j], perspective.matrix[0][j] / 4);
    EXPECT_EQ(perspRender.sampleOffsets[1][j], perspective.matrix[1][j] / 4);
    EXPECT_EQ(perspRender.sampleOffsets[3][j], -(perspective.matrix[1][j] / 4));
  }
  EXPECT_EQ(perspRender.sampleCount, 4);
  perspSetAntiAlias(0);
}

// A tool that runs with the one-pixel brush has Paint in force as Single-Color; the
// custom brush on the plane still shows its own colours.
TEST_P(BrushPerspectiveDraw, UnderTheOnePixelBrushTheBrushKeepsItsColours) {
  selectBrush(0);
  applyRememberedMode();
  ASSERT_EQ(paintModes.mode, MODE_SINGLE_COLOR);
  placeAt(30, 20, 0);
  drawGeneral();
  const PixelGrid brush = brushPixels();
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(rig.onScreen(26 + x, 17 + y), brushOpaque(x, y) ? brush.at(x, y) : kFill) << x << "," << y;
}

TEST_P(BrushPerspectiveDraw, InReplaceModeTheTransparentPixelsAreDrawnToo) {
  setPaintMode(MODE_REPLACE);
  placeAt(30, 20, 0);
  drawGeneral();
  const PixelGrid brush = brushPixels();
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(rig.onScreen(26 + x, 17 + y), brush.at(x, y)) << x << "," << y;
}

TEST_P(BrushPerspectiveDraw, TheHandleMovesWithoutMovingTheBrush) {
  tilt(20, 10, 5);
  placeAt(30, 20, fx(40));
  perspDrawBrush();
  const std::vector<int> before = rig.screenPixels();
  const Rect area = perspRender.drawArea;
  redrawView();
  Brush& b = theCustomBrush();
  b.handleX = int16_t(b.handleX - 3);
  b.handleY = int16_t(b.handleY + 2);
  perspHandleMoved(-3, 2);
  perspFrame();
  perspDrawBrush();
  EXPECT_EQ(perspRender.drawArea, area);
  EXPECT_EQ(rig.screenPixels(), before);
}

TEST_P(BrushPerspectiveDraw, TheScaledStampLeavesEverySettingAsItWas) {
  tilt(20, 10, 5);
  placeAt(30, 20, fx(40));
  perspective.spacing[1] = fx(3);
  const PerspectiveSettings settings = perspective;
  const PerspectiveView view = perspView;
  Brush& b = theCustomBrush();
  b.placeRect.x = 10;
  b.placeRect.y = 12;
  beginPermanent();
  perspScaledStamp(b, kFixedOne);
  EXPECT_EQ(std::memcmp(&perspective, &settings, sizeof settings), 0);
  EXPECT_EQ(perspView.planeOrigin, view.planeOrigin);
  EXPECT_EQ(perspView.eyeInPlane, view.eyeInPlane);
  EXPECT_EQ(perspView.eyeSide, view.eyeSide);
  EXPECT_EQ(perspView.boxMin.x, view.boxMin.x);
  EXPECT_EQ(perspView.brush, nullptr);
  EXPECT_EQ(perspRender.antiAlias, 0);
  // Drawn at unit scale facing the screen: the plain stamp with the handle at (10, 12).
  EXPECT_EQ(perspRender.drawArea, (Rect{6, 9, 8, 6}));
}

TEST_P(BrushPerspectiveDraw, ColorizeStampsTheCustomBrushThroughTheScaledStamp) {
  if (pixelLayout.colourCount < 16) GTEST_SKIP() << "effects need 16 colours";
  paintModes.colorize = true;
  const PixelGrid brush = brushPixels();
  beginPermanent();
  chooseStamp();
  stampAt(30, 20);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      uint8_t want = kFill;
      if (brushOpaque(x, y)) effectColours(brush.at(x, y), &want, 1);
      EXPECT_EQ(rig.onScreen(26 + x, 17 + y), want) << x << "," << y;
    }
  }
}

TEST_P(BrushPerspectiveDraw, TheWireFrameDrawnTwiceIsGone) {
  tilt(30, 20, 10);
  placeAt(30, 20, fx(20));
  const std::vector<int> before = rig.screenPixels();
  perspDrawGrid();
  EXPECT_NE(rig.screenPixels(), before);
  perspDrawGrid();
  EXPECT_EQ(rig.screenPixels(), before);
}

TEST_P(BrushPerspectiveDraw, ABuiltInSquareIsASolidQuadrilateral) {
  customBrushRelease();
  selectBrush(brushCode(SHAPE_SQUARE, 4));
  picture.foregroundColour = 0;
  const Brush& b = currentBrush();
  placeAt(30, 20, 0);
  perspDrawBrush();
  // The area holds the far corner, which the polygon filler leaves outside.
  const Rect r = perspRender.drawArea;
  ASSERT_EQ(r, (Rect{int16_t(30 - b.handleX), int16_t(20 - b.handleY), int16_t(b.image.bounds.w + 1),
                     int16_t(b.image.bounds.h + 1)}));
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      const bool inside = x < r.x + r.w - 1 && y < r.y + r.h - 1;
      EXPECT_EQ(rig.onScreen(x, y), inside ? 0 : kFill) << x << "," << y;
    }
  }
}

TEST_P(BrushPerspectiveDraw, ThePageFillStopsAtTheHorizon) {
  blankPage(0);
  perspective.centreY = 0;
  tilt(85, 0, 0);
  placeAt(32, 0, 0);
  for (int i = 0; i < 3; ++i) perspective.lastOrigin[i] = perspView.planeOrigin[i];
  perspFillView();
  // 360 · cot 85° = 31.5: rows from 32 down are beyond the horizon.
  int drawn = 0;
  for (int x = 0; x < 64; ++x) {
    if (rig.onScreen(x, 10) != 0) ++drawn;
    for (int y = 32; y < 40; ++y) ASSERT_EQ(rig.onScreen(x, y), 0) << x << "," << y;
  }
  EXPECT_GT(drawn, 0);
}

TEST_P(BrushPerspectiveDraw, APerspectiveFilledRectanglePastTheHorizonLeavesThatPartAlone) {
  blankPage(0);
  perspective.centreY = 0;
  tilt(85, 0, 0);
  placeAt(32, 0, 0);
  fillSettings.type = FILL_PERSPECTIVE;
  const Point corners[4] = {{4, 2}, {60, 2}, {60, 39}, {4, 39}};
  beginPermanent();
  fillPolygon(corners, 4);
  fillSettings.type = FILL_SOLID;
  int drawn = 0;
  for (int x = 4; x < 60; ++x) {
    if (rig.onScreen(x, 10) != 0) ++drawn;
    for (int y = 32; y < 40; ++y) ASSERT_EQ(rig.onScreen(x, y), 0) << x << "," << y;
  }
  EXPECT_GT(drawn, 0);
}

TEST_P(BrushPerspectiveDraw, WithTheGridTheBrushMovesInWholeSpacings) {
  toolState.gridOn = true;
  placeAt(30, 20, 0);
  perspView.lastPointer.x = -10000;
  // 11 pixels with a spacing of 8 (the brush width) is one whole step, 13 two.
  perspMoveTo(30 + 11, 20);
  EXPECT_EQ(perspView.planeOrigin[0], fx(30 - perspective.centreX + 8));
  perspMoveTo(30 + 8 + 13, 20);
  EXPECT_EQ(perspView.planeOrigin[0], fx(30 - perspective.centreX + 24));
  perspMoveTo(30 + 8 + 13, 20 + 4);
  EXPECT_EQ(perspView.planeOrigin[1], fx(20 - perspective.centreY + 6));
}

TEST_P(BrushPerspectiveDraw, AStepThatWouldPassTheEyeIsRefused) {
  perspective.moveAxis = 2;
  placeAt(30, 20, 0);
  perspStep(1, false);
  EXPECT_EQ(perspView.planeOrigin[2], fx(8));
  EXPECT_EQ(perspective.lastOrigin[2], fx(8));
  perspView.planeOrigin[2] = fx(-355);
  perspStep(-1, false);
  EXPECT_EQ(perspView.planeOrigin[2], fx(-355));
}

TEST_P(BrushPerspectiveDraw, TheLessThanKeyKeepsTheSmallestDistance) {
  perspective.eyeDistance = 1;
  EXPECT_EQ(perspKeys('<'), 0);
  EXPECT_EQ(perspective.eyeDistance, 1);
  perspective.eyeDistance = fx(360);
  EXPECT_EQ(perspKeys('>'), 0);
  EXPECT_EQ(perspective.eyeDistance, fxMul(fx(360), 68812));
  EXPECT_EQ(perspKeys('x'), 1);
}

TEST_P(BrushPerspectiveDraw, TheRotationKeysTurnByTheStep) {
  perspective.angleStep = 30;
  EXPECT_EQ(perspKeys('9'), 0);
  EXPECT_EQ(fixedToDeg(perspective.angleX), 30);
  EXPECT_EQ(perspKeys(0x4B00), 0);  // Left: y by -1
  EXPECT_EQ(fixedToDeg(perspective.angleY), -1);
  EXPECT_EQ(perspKeys('0'), 0);
  EXPECT_EQ(perspective.angleX, 0);
  EXPECT_EQ(perspective.angleY, 0);
}

TEST_P(BrushPerspectiveDraw, PlacingTheCentreKeepsTheHomeWhereItWasOnTheScreen) {
  selectTool(TOOL_PLACE_CENTRE);
  const int oldX = perspective.centreX, oldY = perspective.centreY;
  toolState.current = Point{10, 5};
  ASSERT_NE(toolState.slots.release, nullptr);
  toolState.slots.release();
  EXPECT_EQ(perspective.centreX, 10);
  EXPECT_EQ(perspective.centreY, 5);
  EXPECT_EQ(perspective.homeOrigin[0], fx(oldX - 10));
  EXPECT_EQ(perspective.homeOrigin[1], fx(oldY - 5));
  EXPECT_EQ(perspView.planeOrigin[0], perspective.homeOrigin[0]);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BrushPerspectiveDraw, ::testing::ValuesIn(painttest::kLayouts), layoutName);

}  // namespace
}  // namespace brushtest
