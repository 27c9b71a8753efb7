// The shaped and radial gradients: ratio and its bending, the profile's unmeasured bins
// filled from their neighbours, the plain kinds made even and the highlight's pull, and the
// whole sequence through the tools in a 256-colour layout: a filled rectangle, circle or
// polygon and a flood fill hand over to the direction drag, whose release paints the
// gradient along the dragged direction or round the highlight point; ending the drag
// paints nothing.
#include <map>
#include <vector>

#include "display/gradient_settings.h"
#include "paint/fill_type.h"
#include "paint/gradient.h"
#include "paint/gradient_profile.h"
#include "paint/symmetry.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

constexpr int16_t kNoDither = 0x0004;
constexpr int kDirectionTool = 41;

TEST(PaintProfileRatio, Table) {
  struct Case {
    int a, b;
    bool bent;
    int ratio;
  };
  const Case cases[] = {
      {0, 10, false, 0},         {-5, 10, true, 0},        {10, 10, false, 32767},
      {12, 10, true, 32767},     {5, 10, false, 16383},    {1, 3, false, 10922},
      {5, 10, true, 9830},       // 5 * 15 / 20 = 3 against 10
      {10000, 20000, true, 12287},  // halved first: 5000 * 15000 / 20000 = 3750 against 10000
      {16000, 20000, false, 26213},
  };
  for (const Case& c : cases) EXPECT_EQ(profileRatio(c.a, c.b, c.bent), c.ratio) << c.a << "/" << c.b << " " << c.bent;
}

struct PaintShapedGradient : ::testing::Test, PaintToolRig {
  PaintShapedGradient() : PaintToolRig(kLayouts[3]) {  // 256 colours
    fillSettings = FillSettings{};
    gradientSettings = GradientSettings{};
    gradientSettings.spatter = 0;
    gradientShape = GradientShape{};
    paletteState.currentRange = 0;
    paletteState.cycleRanges[0] = CycleRange{0, 0, kNoDither, 2, 9};
    mouse(MOUSE_LEAVE, BUTTON_NONE, 5, 5);
  }
  ~PaintShapedGradient() override {
    profileEnd();
    fillSettings = FillSettings{};
    gradientSettings = GradientSettings{};
    gradientShape = GradientShape{};
    paletteState.cycleRanges[0] = CycleRange{};
    symmetry = SymmetrySettings{};
  }
  // The figure's drag with tool, then the direction's from anywhere to `to`.
  void figure(int kind, int tool, int x0, int y0, int x1, int y1, Point to) {
    fillSettings.type = uint16_t(kind);
    selectTool(tool);
    mouse(MOUSE_ENTER, BUTTON_NONE, x0, y0);
    drag(x0, y0, x1, y1);
    ASSERT_EQ(toolState.currentTool, kDirectionTool);
    drag(to.x + 3, to.y, to.x, to.y);
    mouse(MOUSE_LEAVE, BUTTON_NONE, to.x, to.y);
  }
  // The measuring pass on its own, pixel by pixel.
  void measure(int kind, Point highlight, std::initializer_list<Point> pixels) {
    fillSettings.type = uint16_t(kind);
    gradientShape.highlight = highlight;
    fillSetup(Rect{0, 0, 1, 1});
    ASSERT_TRUE(profileBegin());
    for (const Point p : pixels) profileMeasure(p.x, p.x, p.y);
    profileComplete();
  }
  int a(int bin) { return profileTable(false)[bin]; }
  int b(int bin) { return profileTable(true)[bin]; }
};

TEST_F(PaintShapedGradient, RadialGapsInterpolateRoundTheCircle) {
  // Distance 10 at angle 0 and 20 a quarter turn on, seen from (0, 0); the pixels'
  // corners reach bins 254..1 and 63..64.
  measure(FILL_CONTOURS, Point{0, 0}, {{10, 0}, {0, 20}});
  for (const int bin : {254, 255, 0, 1}) EXPECT_EQ(a(bin), 160) << bin;
  for (const int bin : {63, 64}) EXPECT_EQ(a(bin), 320) << bin;
  EXPECT_EQ(a(32), 160 + 160 * 31 / 62);
  EXPECT_EQ(a(159), 320 - 160 * 95 / 190);
  EXPECT_EQ(a(253), 320 - 160 * 189 / 190);
}

TEST_F(PaintShapedGradient, LinearGapsInterpolateAndEndsTakeTheNearest) {
  // Direction (1000, 0) from the frame's centre (0, 0): y is the offset across, 4 pixels
  // a bin; x the projection.
  measure(FILL_SHAPED, Point{0, 0}, {{6, 0}, {-3, 1}, {10, 8}, {-7, 9}});
  EXPECT_EQ(a(128), 6);
  EXPECT_EQ(a(130), 10);
  EXPECT_EQ(a(129), 8);
  EXPECT_EQ(b(128), -3);
  EXPECT_EQ(b(130), -7);
  EXPECT_EQ(b(129), -5);
  EXPECT_EQ(a(0), 6);
  EXPECT_EQ(a(255), 10);
  EXPECT_EQ(b(3), -3);
  EXPECT_EQ(b(200), -7);
}

TEST_F(PaintShapedGradient, PlainKindsTakeTheFarthestReach) {
  measure(FILL_STRAIGHT, Point{0, 0}, {{6, 0}, {-3, 1}, {10, 8}, {-7, 9}});
  for (const int bin : {0, 128, 129, 255}) {
    EXPECT_EQ(a(bin), 10) << bin;
    EXPECT_EQ(b(bin), -7) << bin;
  }
  measure(FILL_CIRCULAR, Point{0, 0}, {{10, 0}, {0, 20}});
  for (const int bin : {0, 100, 200}) EXPECT_EQ(a(bin), 320) << bin;
}

TEST_F(PaintShapedGradient, HighlightPullsRadiiTowardTheLargest) {
  measure(FILL_HIGHLIGHT, Point{0, 0}, {{10, 0}, {0, 20}});
  // The smallest radius, 160 at bins 254..1 (the first of them, 0, counts), gains all of
  // 160 * (320 - 160) / 320.
  EXPECT_EQ(a(0), 160 + 80);
  // Bin 64, 64 bins on, keeps its largest radius.
  EXPECT_EQ(a(64), 320);
  // Bin 254, 2 bins back: 160 + 80 * 126 / 128.
  EXPECT_EQ(a(254), 160 + 80 * 126 / 128);
  // Bin 128, the one the pull leaves out.
  EXPECT_EQ(a(128), 320 - 160 * 64 / 190);
}

TEST_F(PaintShapedGradient, StraightGradientGivesEqualBandsAlongTheDrag) {
  // The rectangle 4..27 x 6..13; its centre (15, 9). Dragging left from it points the
  // gradient right: the range's start on the left, 8 colours in bands of 3 pixels.
  figure(FILL_STRAIGHT, 7, 4, 6, 27, 13, Point{5, 9});
  EXPECT_EQ(gradientShape.dx, 1000);
  EXPECT_EQ(gradientShape.dy, 0);
  for (int y = 6; y <= 13; ++y)
    for (int x = 4; x <= 27; ++x) EXPECT_EQ(rig.onScreen(x, y), 2 + (x - 4) / 3) << x << "," << y;
  EXPECT_EQ(rig.onScreen(3, 9), 0);
  EXPECT_EQ(rig.onScreen(28, 9), 0);
  EXPECT_EQ(toolState.currentTool, 7);
}

TEST_F(PaintShapedGradient, StraightGradientFollowsAVerticalDrag) {
  // Dragged up: the start at the top, bands of 2 rows down the 16 rows.
  figure(FILL_STRAIGHT, 7, 10, 4, 20, 19, Point{15, 0});
  EXPECT_EQ(gradientShape.dx, 0);
  EXPECT_EQ(gradientShape.dy, 1000);
  for (int y = 4; y <= 19; ++y) EXPECT_EQ(rig.onScreen(12, y), 2 + (y - 4) / 2) << y;
}

TEST_F(PaintShapedGradient, CircularGradientIsRadiallySymmetric) {
  // Released at the circle's centre: the highlight is there.
  figure(FILL_CIRCULAR, 9, 30, 20, 42, 20, Point{30, 20});
  EXPECT_EQ(gradientShape.highlight.x, 30);
  EXPECT_EQ(gradientShape.highlight.y, 20);
  std::map<int, int> byDistance;
  int lit = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 64; ++x) {
      const int c = rig.onScreen(x, y);
      if (c == 0) continue;
      ++lit;
      const int d2 = (x - 30) * (x - 30) + (y - 20) * (y - 20);
      const auto [at, added] = byDistance.emplace(d2, c);
      EXPECT_EQ(at->second, c) << x << "," << y;
    }
  }
  EXPECT_GT(lit, 400);
  EXPECT_EQ(byDistance.begin()->second, 2);
  EXPECT_EQ(byDistance.rbegin()->second, 9);
  int previous = 0;
  for (const auto& [d2, c] : byDistance) {
    EXPECT_GE(c, previous) << d2;
    previous = c;
  }
}

TEST_F(PaintShapedGradient, RadialKindsStartAtTheReleasePoint) {
  figure(FILL_CONTOURS, 7, 4, 4, 40, 30, Point{10, 10});
  EXPECT_EQ(gradientShape.highlight.x, 10);
  EXPECT_EQ(gradientShape.highlight.y, 10);
  EXPECT_EQ(rig.onScreen(10, 10), 2);
  // Every corner of the rectangle is the outline: the range's end.
  for (const Point p : {Point{4, 4}, Point{40, 4}, Point{4, 30}, Point{40, 30}})
    EXPECT_EQ(rig.onScreen(p.x, p.y), 9) << p.x << "," << p.y;
}

TEST_F(PaintShapedGradient, ShapedPolygonFillsInsideItsOutline) {
  fillSettings.type = FILL_SHAPED;
  selectTool(28);
  mouse(MOUSE_ENTER, BUTTON_NONE, 10, 5);
  drag(10, 5, 50, 5);
  drag(50, 35, 50, 35);
  drag(10, 35, 10, 35);
  drag(10, 5, 10, 5);  // closes it
  ASSERT_EQ(toolState.currentTool, kDirectionTool);
  drag(13, 17, 10, 17);
  EXPECT_EQ(rig.onScreen(10, 20), 2);
  EXPECT_EQ(rig.onScreen(49, 20), 9);
  EXPECT_EQ(rig.onScreen(9, 20), 0);
  for (int x = 11; x < 50; ++x) EXPECT_GE(rig.onScreen(x, 20), rig.onScreen(x - 1, 20)) << x;
}

TEST_F(PaintShapedGradient, TurnedEllipseHandsOverAfterItsSecondStage) {
  fillSettings.type = FILL_CIRCULAR;
  selectTool(49);
  mouse(MOUSE_ENTER, BUTTON_NONE, 30, 20);
  drag(30, 20, 42, 27);  // the radii
  drag(42, 27, 42, 27);  // not turned
  ASSERT_EQ(toolState.currentTool, kDirectionTool);
  drag(33, 20, 30, 20);
  EXPECT_EQ(rig.onScreen(30, 20), 2);
  int lit = 0;
  for (int dy = -10; dy <= 10; ++dy) {
    for (int dx = -15; dx <= 15; ++dx) {
      const int c = rig.onScreen(30 + dx, 20 + dy);
      lit += c != 0;
      EXPECT_EQ(c, rig.onScreen(30 - dx, 20 - dy)) << dx << "," << dy;  // the same distance
    }
  }
  EXPECT_GT(lit, 150);
  EXPECT_EQ(toolState.currentTool, 49);
}

TEST_F(PaintShapedGradient, MirrorSymmetryMirrorsTheGradientToo) {
  initSymmetry(1, true, 32, 20);  // each figure and its mirror image about x = 32
  symmetry.symmetryOn = true;
  // Circles: their mirror images cover the mirrored pixels exactly.
  figure(FILL_STRAIGHT, 9, 44, 10, 52, 10, Point{40, 10});  // dragged left
  figure(FILL_CIRCULAR, 9, 44, 30, 49, 30, Point{45, 31});  // the highlight off the centre
  symmetry = SymmetrySettings{};
  EXPECT_EQ(rig.onScreen(36, 10), 2);
  EXPECT_EQ(rig.onScreen(52, 10), 9);
  EXPECT_EQ(rig.onScreen(45, 31), 2);
  int lit = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 33; x < 64; ++x) {
      lit += rig.onScreen(x, y) != 0;
      EXPECT_EQ(rig.onScreen(64 - x, y), rig.onScreen(x, y)) << x << "," << y;
    }
  }
  EXPECT_GT(lit, 150 + 60);
}

TEST_F(PaintShapedGradient, TheRightButtonErasesWithoutADirection) {
  picture.backgroundColour = 5;
  fillSettings.type = FILL_SHAPED;
  selectTool(7);
  mouse(MOUSE_ENTER, BUTTON_NONE, 10, 10);
  mouse(MOUSE_DOWN, BUTTON_RIGHT, 10, 10);
  mouse(MOUSE_MOVE, BUTTON_RIGHT, 20, 15);
  mouse(MOUSE_UP, BUTTON_RIGHT, 20, 15);
  EXPECT_EQ(toolState.currentTool, 7);
  for (int y = 10; y <= 15; ++y)
    for (int x = 10; x <= 20; ++x) EXPECT_EQ(rig.onScreen(x, y), 5) << x << "," << y;
}

TEST_F(PaintShapedGradient, FloodFillShowsThePlotColourThenTheGradient) {
  fillSettings.type = FILL_STRAIGHT;
  selectTool(TOOL_FILL);
  mouse(MOUSE_ENTER, BUTTON_NONE, 20, 20);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 20, 20);
  mouse(MOUSE_UP, BUTTON_LEFT, 20, 20);
  ASSERT_EQ(toolState.currentTool, kDirectionTool);
  EXPECT_EQ(rig.onScreen(0, 0), 1);  // the preview
  EXPECT_EQ(rig.onScreen(63, 39), 1);
  drag(40, 10, 0, 19);  // toward the left edge
  for (int y = 0; y < 40; ++y) {
    EXPECT_EQ(rig.onScreen(0, y), 2) << y;
    EXPECT_EQ(rig.onScreen(63, y), 9) << y;
    for (int x = 1; x < 64; ++x) EXPECT_GE(rig.onScreen(x, y), rig.onScreen(x - 1, y)) << x << "," << y;
  }
  EXPECT_EQ(toolState.currentTool, TOOL_FILL);
}

TEST_F(PaintShapedGradient, EndingTheDragPaintsNothing) {
  const std::vector<int> before = rig.screenPixels();
  for (const bool dragging : {false, true}) {
    fillSettings.type = FILL_HIGHLIGHT;
    selectTool(9);
    mouse(MOUSE_ENTER, BUTTON_NONE, 30, 20);
    drag(30, 20, 40, 20);
    ASSERT_EQ(toolState.currentTool, kDirectionTool);
    EXPECT_EQ(rig.onScreen(30, 20), 1);  // the figure is shown
    if (dragging) mouse(MOUSE_DOWN, BUTTON_LEFT, 35, 25);
    finishTool();  // Space
    if (dragging) mouse(MOUSE_UP, BUTTON_LEFT, 36, 25);
    mouse(MOUSE_LEAVE, BUTTON_NONE, 36, 25);
    EXPECT_EQ(rig.screenPixels(), before) << dragging;
    EXPECT_EQ(toolState.currentTool, 9) << dragging;
    EXPECT_EQ(profileTable(false), nullptr);
  }
}

}  // namespace
}  // namespace painttest
