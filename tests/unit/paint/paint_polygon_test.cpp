// Polygons: the scan conversion's spans (the right column and the bottom row left out,
// horizontal edges skipped, figures on one line empty), the outline and filled polygon
// tools with their closing click and Space, connected lines left open, the filled
// freehand shape along the page's edge and abandoned with Space, and the point list.
#include <set>

#include "machine/bios.h"
#include "paint/point_list.h"
#include "paint/polygon_fill.h"
#include "platform/dos.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels litOn(PaintRig& rig) {
  Pixels p;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 64; ++x)
      if (rig.onScreen(x, y)) p.insert({x, y});
  return p;
}

Pixels rows(std::initializer_list<std::array<int, 3>> spans) {
  Pixels p;
  for (const auto& [y, x1, x2] : spans)
    for (int x = x1; x <= x2; ++x) p.insert({x, y});
  return p;
}

struct PaintPolygonFill : ::testing::Test {
  PaintPolygonFill() : rig(kLayouts[4]) {}
  Pixels fill(std::initializer_list<Point> points) {
    rig.screenFill(0);
    const std::vector<Point> v(points);
    fillPolygon(v.data(), int(v.size()));
    return litOn(rig);
  }
  PaintRig rig;
};

TEST_F(PaintPolygonFill, ASquareLeavesItsRightColumnAndBottomRowOut) {
  EXPECT_EQ(fill({{2, 3}, {6, 3}, {6, 6}, {2, 6}}), rows({{3, 2, 5}, {4, 2, 5}, {5, 2, 5}}));
}

TEST_F(PaintPolygonFill, ATriangleWithAHorizontalEdge) {
  // Edges are crossed at the middle of each row: a row runs from the left edge's
  // crossing, rounded, to the pixel before the right edge's.
  EXPECT_EQ(fill({{0, 0}, {8, 0}, {4, 4}}), rows({{0, 1, 7}, {1, 2, 6}, {2, 3, 5}, {3, 4, 4}}));
  EXPECT_EQ(fill({{10, 10}, {14, 14}, {6, 14}}), rows({{10, 10, 10}, {11, 9, 11}, {12, 8, 12}, {13, 7, 13}}));
}

TEST_F(PaintPolygonFill, PointsOnOneLineFillNothing) {
  EXPECT_TRUE(fill({{2, 2}, {10, 6}, {20, 11}}).empty());
  EXPECT_TRUE(fill({{5, 5}, {30, 5}}).empty());
  EXPECT_TRUE(fill({{5, 5}, {5, 30}, {5, 12}}).empty());
}

TEST_F(PaintPolygonFill, EvenOddLeavesTheMiddleOfAStarEmpty) {
  // A pentagram: its middle is crossed twice and stays empty.
  const Pixels p = fill({{32, 2}, {44, 36}, {14, 14}, {50, 14}, {20, 36}});
  EXPECT_TRUE(p.count({32, 8}));
  EXPECT_FALSE(p.count({32, 20}));
  EXPECT_TRUE(p.count({20, 15}));
}

TEST_F(PaintPolygonFill, EdgesBeyondTheScratchAreDropped) {
  EXPECT_EQ(polygonEdgeCapacity(), int(scratch.bytes / 24) - 1);
}

struct PaintPolygonTools : ::testing::TestWithParam<Layout>, PaintToolRig {
  PaintPolygonTools() : PaintToolRig(GetParam()) { requestBrush(0); }
  void click(int x, int y) {
    mouse(MOUSE_MOVE, BUTTON_NONE, x, y);
    mouse(MOUSE_DOWN, BUTTON_LEFT, x, y);
    mouse(MOUSE_UP, BUTTON_LEFT, x, y);
  }
  void key(uint16_t k) {
    // What Space does through the key table: the tool is finished.
    const ToolKeyFilter filter = toolState.slots.keyFilter;
    if (filter && filter(k) == 0) return;
    finishTool();
  }
  Pixels lit() {
    mouse(MOUSE_LEAVE, BUTTON_NONE, 0, 0);
    const Pixels p = litOn(rig);
    mouse(MOUSE_ENTER, BUTTON_NONE, 0, 0);
    return p;
  }
};

TEST_P(PaintPolygonTools, APolygonClosesAtItsFirstPoint) {
  selectTool(26);
  drag(10, 10, 40, 10);
  EXPECT_EQ(toolState.currentTool, 27);
  click(40, 30);
  click(10, 12);  // 2 pixels from the first point: the edge goes to the first point
  EXPECT_EQ(toolState.currentTool, 26);
  const Pixels p = lit();
  EXPECT_TRUE(p.count({25, 10}) && p.count({40, 20}) && p.count({25, 20}));
  EXPECT_TRUE(p.count({11, 11}));
  EXPECT_FALSE(p.count({11, 13}));
  // Each edge went into the page as it was drawn.
  EXPECT_EQ(rig.onPage(40, 20), 1);
}

TEST_P(PaintPolygonTools, SpaceClosesAPolygonButLeavesConnectedLinesOpen) {
  for (const int tool : {26, 44}) {
    rig.screenFill(0);
    selectTool(tool);
    drag(10, 10, 40, 10);
    click(40, 30);
    key(' ');
    EXPECT_EQ(toolState.currentTool, tool);
    const bool closing = lit().count({25, 20});
    EXPECT_EQ(closing, tool == 26) << tool;
  }
}

TEST_P(PaintPolygonTools, AFilledPolygonNeedsThreePointsToClose) {
  selectTool(28);
  drag(10, 5, 40, 5);
  EXPECT_EQ(toolState.currentTool, 29);
  click(11, 6);  // near the first point with two points: a third vertex
  EXPECT_EQ(toolState.currentTool, 29);
  EXPECT_EQ(pointList.count, 3);
  key(' ');
  // With three points a click near the first one closes the polygon.
  rig.screenFill(0);
  drag(10, 5, 50, 5);
  click(30, 35);
  click(11, 6);
  EXPECT_EQ(toolState.currentTool, 28);
  EXPECT_EQ(pointList.segment, 0);
  const Pixels p = lit();
  EXPECT_TRUE(p.count({30, 20}) && p.count({12, 6}));
  EXPECT_FALSE(p.count({40, 30}));
}

TEST_P(PaintPolygonTools, SpaceClosesAFilledPolygon) {
  selectTool(28);
  drag(10, 5, 50, 5);
  click(30, 35);
  const Pixels bands = lit();
  EXPECT_TRUE(bands.count({30, 5}));   // the rubber band of the first edge
  EXPECT_FALSE(bands.count({30, 20}));
  key(' ');
  EXPECT_EQ(toolState.currentTool, 28);
  const Pixels p = lit();
  EXPECT_TRUE(p.count({30, 20}) && p.count({30, 6}));
}

TEST_P(PaintPolygonTools, TheFreehandShapeFillsThePageEdge) {
  selectTool(TOOL_FILLED_FREEHAND);
  mouse(MOUSE_MOVE, BUTTON_NONE, 40, 5);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 40, 5);
  for (const auto& [x, y] : {std::pair{63, 5}, {63, 30}, {40, 30}}) mouse(MOUSE_MOVE, BUTTON_LEFT, x, y);
  mouse(MOUSE_UP, BUTTON_LEFT, 40, 30);
  const Pixels p = lit();
  EXPECT_TRUE(p.count({63, 10}));  // the last column
  EXPECT_TRUE(p.count({50, 29}));
  EXPECT_FALSE(p.count({50, 30}));
  EXPECT_EQ(pointList.segment, 0);
  EXPECT_EQ(toolState.currentTool, TOOL_FILLED_FREEHAND);
}

TEST_P(PaintPolygonTools, SpaceAbandonsTheFreehandShape) {
  selectTool(TOOL_FILLED_FREEHAND);
  mouse(MOUSE_MOVE, BUTTON_NONE, 10, 5);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 10, 5);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 40, 10);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 20, 30);
  EXPECT_FALSE(litOn(rig).empty());  // the rubber bands
  key(' ');
  mouse(MOUSE_UP, BUTTON_LEFT, 20, 30);
  EXPECT_TRUE(lit().empty());
  EXPECT_EQ(pointList.segment, 0);
  EXPECT_EQ(toolState.currentTool, TOOL_FILLED_FREEHAND);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintPolygonTools, ::testing::ValuesIn(kLayouts), layoutName);

TEST_F(PaintPolygonFill, ThePointListTakesWhatMemoryThereIs) {
  pointListStart();
  EXPECT_EQ(pointList.capacity, kPointListCapacity);
  for (int i = 0; i < 600; ++i) pointListAdd(Point{int16_t(i), int16_t(-i)});
  EXPECT_EQ(pointList.count, kPointListCapacity);
  EXPECT_EQ(pointListAt(511).x, 511);
  EXPECT_EQ(pointListAt(511).y, -511);
  pointListFree();
  // With 1 KB left, 256 points fit; with nothing left, no point is recorded.
  uint16_t largest = 0;
  dosFree(dosAllocUpto(0xFFFF, &largest));
  const uint16_t most = dosAlloc(uint32_t(largest - 65) * 16);  // 64 paragraphs and a header left
  ASSERT_NE(most, 0);
  pointListStart();
  EXPECT_EQ(pointList.capacity, 256);
  pointListFree();
  uint16_t rest = 0;
  const uint16_t all = dosAllocUpto(0xFFFF, &rest);
  pointListStart();
  EXPECT_EQ(pointList.capacity, 0);
  pointListAdd(Point{1, 1});
  EXPECT_EQ(pointList.count, 0);
  pointListFree();
  dosFree(all);
  dosFree(most);
}

}  // namespace
}  // namespace painttest
