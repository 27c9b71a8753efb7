// The rectangle, circle and ellipse tools through the tool state machine with the
// one-pixel brush: the pixels each figure leaves on the screen against the geometry, the
// right button's background colour, Shift's axis lock, the grid, and the release that
// keeps the drag feedback.
#include <cstdlib>
#include <set>

#include "input/tool_snap.h"
#include "paint/shape_tools.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

using Pixels = std::set<std::pair<int, int>>;

struct PaintShapeTools : ::testing::TestWithParam<Layout>, PaintToolRig {
  PaintShapeTools() : PaintToolRig(GetParam()) { requestBrush(0); }
  void drag(int tool, int x0, int y0, int x1, int y1, int button = BUTTON_LEFT, uint8_t modifiers = 0) {
    selectTool(tool);
    mouse(MOUSE_ENTER, BUTTON_NONE, x0, y0);
    toolMouse(MOUSE_DOWN, button, int16_t(x0), int16_t(y0), modifiers);
    for (int i = 1; i <= 4; ++i) {
      toolMouse(MOUSE_MOVE, button, int16_t(x0 + (x1 - x0) * i / 4), int16_t(y0 + (y1 - y0) * i / 4), modifiers);
    }
    toolMouse(MOUSE_UP, button, int16_t(x1), int16_t(y1), modifiers);
    mouse(MOUSE_LEAVE, BUTTON_NONE, x1, y1);  // the brush under the pointer goes
  }
  void move(int x, int y) { mouse(MOUSE_MOVE, BUTTON_NONE, x, y); }
  // The page pixels that are not colour 0 on the screen.
  Pixels lit() {
    Pixels p;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 64; ++x)
        if (rig.onScreen(x, y)) p.insert({x, y});
    return p;
  }
};

Pixels rectOutline(int x, int y, int w, int h) {
  Pixels p;
  for (int i = x; i < x + w; ++i) p.insert({i, y}), p.insert({i, y + h - 1});
  for (int j = y; j < y + h; ++j) p.insert({x, j}), p.insert({x + w - 1, j});
  return p;
}

Pixels rectInside(int x, int y, int w, int h) {
  Pixels p;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) p.insert({i, j});
  return p;
}

// The midpoint circle's points with their eight reflections.
Pixels midpointCircle(int cx, int cy, int r) {
  Pixels p;
  int x = 0, y = r, d = 3 - 2 * r;
  const auto add = [&](int a, int b) {
    for (const int sx : {-1, 1})
      for (const int sy : {-1, 1}) p.insert({cx + sx * a, cy + sy * b}), p.insert({cx + sx * b, cy + sy * a});
  };
  while (x < y) {
    add(x, y);
    if (d >= 0) {
      d += 4 * (x - y) + 10;
      --y;
    } else {
      d += 4 * x + 5;
    }
    ++x;
  }
  if (x == y) add(x, y);
  return p;
}

// Where (x, y) lies against the ellipse of centre (cx, cy) and radii rx, ry: 1 on it.
double ellipseLevel(int x, int y, double cx, double cy, double rx, double ry) {
  const double u = (x - cx) / rx, v = (y - cy) / ry;
  return u * u + v * v;
}

TEST_P(PaintShapeTools, ARectangleIsItsBorder) {
  drag(6, 10, 8, 30, 20);
  EXPECT_EQ(lit(), rectOutline(10, 8, 21, 13));
  EXPECT_EQ(toolState.currentTool, 6);
  drag(6, 40, 30, 35, 25);  // dragged up and left
  Pixels both = rectOutline(10, 8, 21, 13);
  for (const auto& p : rectOutline(35, 25, 6, 6)) both.insert(p);
  EXPECT_EQ(lit(), both);
}

TEST_P(PaintShapeTools, AFilledRectangleIsEveryPixelAndNoneOutside) {
  drag(7, 12, 30, 50, 5);
  EXPECT_EQ(lit(), rectInside(12, 5, 39, 26));
  // In the page after the next press.
  move(1, 1);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 1, 1);
  mouse(MOUSE_UP, BUTTON_LEFT, 1, 1);
  EXPECT_EQ(rig.onPage(12, 5), 1);
  EXPECT_EQ(rig.onPage(50, 30), 1);
  EXPECT_EQ(rig.onPage(51, 30), 0);
}

TEST_P(PaintShapeTools, SquaresEndAtTheAnchor) {
  drag(46, 30, 30, 20, 25);
  EXPECT_EQ(lit(), rectOutline(20, 20, 11, 11));
  rig.screenFill(0);
  drag(47, 5, 5, 9, 20);
  EXPECT_EQ(lit(), rectInside(5, 5, 16, 16));
}

TEST_P(PaintShapeTools, ShiftAtThePressSquaresARectangle) {
  drag(7, 10, 5, 30, 10, BUTTON_LEFT, MOD_SHIFT);
  EXPECT_EQ(lit(), rectInside(10, 5, 21, 21));
}

TEST_P(PaintShapeTools, CirclesAreTheMidpointCircleInAllOctants) {
  drag(8, 32, 20, 42, 20);
  EXPECT_EQ(lit(), midpointCircle(32, 20, 10));
  rig.screenFill(0);
  // The radius is the distance rounded down: 6 and 8 give 10.
  drag(9, 32, 20, 38, 28);
  const Pixels disc = lit();
  for (const auto& [x, y] : disc) {
    const int dx = x - 32, dy = y - 20;
    for (const auto& [a, b] : {std::pair{dx, dy}, {-dx, dy}, {dx, -dy}, {-dx, -dy}, {dy, dx}, {-dy, dx}, {dy, -dx}, {-dy, -dx}}) {
      EXPECT_TRUE(disc.count({32 + a, 20 + b})) << dx << "," << dy;
    }
  }
  // Each row of the filled circle reaches the circle's outline and no further.
  for (const auto& [x, y] : midpointCircle(32, 20, 10)) EXPECT_TRUE(disc.count({x, y})) << x << "," << y;
  EXPECT_FALSE(disc.count({32, 31}));
  EXPECT_FALSE(disc.count({43, 20}));
}

TEST_P(PaintShapeTools, EllipsesFollowTheirBox) {
  drag(10, 8, 10, 48, 30);  // centre (28, 20), radii 20 and 10
  const Pixels outline = lit();
  for (const auto& [x, y] : outline) EXPECT_NEAR(ellipseLevel(x, y, 28, 20, 20, 10), 1.0, 0.22) << x << "," << y;
  EXPECT_TRUE(outline.count({8, 20}) && outline.count({48, 20}) && outline.count({28, 10}) && outline.count({28, 30}));
  for (const auto& [x, y] : outline) EXPECT_TRUE(outline.count({56 - x, y}) || outline.count({56 - x, y + 1}) || outline.count({56 - x, y - 1}));
  rig.screenFill(0);
  drag(11, 8, 10, 48, 30);
  const Pixels filled = lit();
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 64; ++x) {
      const double level = ellipseLevel(x, y, 28, 20, 20, 10);
      if (level < 0.8) {
        EXPECT_TRUE(filled.count({x, y})) << x << "," << y;
      }
      if (level > 1.25) {
        EXPECT_FALSE(filled.count({x, y})) << x << "," << y;
      }
    }
}

TEST_P(PaintShapeTools, TheRightButtonDrawsInTheBackgroundColour) {
  if (pixelLayout.colourCount < 4) GTEST_SKIP() << "two colours: the background is the only other colour";
  picture.backgroundColour = 2;
  drag(7, 5, 5, 15, 15, BUTTON_RIGHT);
  EXPECT_EQ(rig.onScreen(10, 10), 2);
  drag(6, 20, 5, 30, 15, BUTTON_RIGHT);
  EXPECT_EQ(rig.onScreen(20, 10), 2);
  drag(7, 35, 5, 45, 15);
  EXPECT_EQ(rig.onScreen(40, 10), 1);
}

TEST_P(PaintShapeTools, ShiftLocksTheLinesAxis) {
  selectTool(TOOL_LINE);
  move(10, 10);
  toolMouse(MOUSE_DOWN, BUTTON_LEFT, 10, 10, MOD_SHIFT);
  toolMouse(MOUSE_MOVE, BUTTON_LEFT, 20, 10, MOD_SHIFT);  // first along x: y stays 10
  toolMouse(MOUSE_MOVE, BUTTON_LEFT, 40, 25, MOD_SHIFT);
  toolMouse(MOUSE_UP, BUTTON_LEFT, 40, 25, MOD_SHIFT);
  EXPECT_EQ(lit(), rectInside(10, 10, 31, 1));
}

TEST_P(PaintShapeTools, TheGridSnapsTheCorners) {
  setGrid(10, 10);
  toggleGrid(false);
  drag(6, 12, 8, 38, 23);
  toggleGrid(false);
  EXPECT_EQ(lit(), rectOutline(10, 10, 31, 11));
}

TEST_P(PaintShapeTools, TheReleaseKeepsTheFeedback) {
  requestBrush(0x1002);
  selectTool(TOOL_LINE);
  move(5, 5);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 5, 5);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 50, 30);
  const std::vector<int> feedback = rig.screenPixels();
  mouse(MOUSE_UP, BUTTON_LEFT, 50, 30);
  EXPECT_EQ(rig.screenPixels(), feedback);
  // Kept as a change: the next press puts it in the page, and undo takes it back.
  EXPECT_TRUE(rectContainsPoint(surface.changed, 30, 17));
  commit(false);
  EXPECT_EQ(rig.onPage(5, 5), 1);
  EXPECT_EQ(rig.onPage(50, 30), 1);
}

TEST_P(PaintShapeTools, FastFeedbackIsDrawnAgainWithTheBrush) {
  requestBrush(0x1003);
  paintModes.fastFeedback = true;
  selectTool(TOOL_LINE);
  move(5, 20);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 5, 20);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 50, 20);
  EXPECT_EQ(rig.onScreen(30, 20), 1);
  EXPECT_EQ(rig.onScreen(30, 22), 0);  // the one-pixel preview
  mouse(MOUSE_UP, BUTTON_LEFT, 50, 20);
  EXPECT_EQ(rig.onScreen(30, 22), 1);  // the disc of size 3
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintShapeTools, ::testing::ValuesIn(kLayouts), layoutName);

TEST(PaintDragRect, CornersAndSquares) {
  struct Case {
    Point anchor, end;
    bool squared;
    Rect expect;
  };
  const Case cases[] = {
      {{10, 10}, {5, 20}, false, {5, 10, 6, 11}},
      {{30, 30}, {20, 25}, true, {20, 20, 11, 11}},
      {{30, 30}, {36, 28}, true, {30, 24, 7, 7}},
      {{0, 0}, {0, 0}, true, {0, 0, 1, 1}},
  };
  aspectSet(Aspect{});
  for (const Case& c : cases) EXPECT_EQ(dragRect(c.anchor, c.end, c.squared), c.expect) << c.end.x << "," << c.end.y;
  // Rows twice as tall as columns are wide: a square is half as many rows high.
  aspectSet(Aspect{0, 1, 1, 1});
  EXPECT_EQ(dragRect({10, 10}, {30, 12}, true), (Rect{10, 10, 21, 10}));
  EXPECT_EQ(dragRect({10, 10}, {4, 3}, true), (Rect{-5, 3, 16, 8}));
  aspectSet(Aspect{});
}

}  // namespace
}  // namespace painttest
