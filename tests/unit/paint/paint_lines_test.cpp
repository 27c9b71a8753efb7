// The point walker, the thin line's clipping and the curve: point counts, what is left out
// of the page clip, and the curve's shape (straight when bent on its chord, one point when
// its ends meet, through its middle point, symmetric about the chord's perpendicular);
// curves and ellipses swept as spans paint what stamps at their points would.
#include <algorithm>

#include "paint/curve.h"
#include "paint/shape_outline.h"
#include "paint/stamp.h"
#include "paint/line_routines.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

std::vector<Point> recorded;
void record(int x, int y) { recorded.push_back(Point{int16_t(x), int16_t(y)}); }

std::vector<Point> walked(int x0, int y0, int x1, int y1) {
  recorded.clear();
  walkLine(x0, y0, x1, y1, record);
  return recorded;
}

std::vector<Point> curvePoints(Point p0, Point m, Point p2) {
  recorded.clear();
  traceCurve(CurvePoints{p0, m, p2}, record);
  return recorded;
}

bool samePoint(Point a, Point b) { return a.x == b.x && a.y == b.y; }

bool contains(const std::vector<Point>& v, Point p) {
  return std::any_of(v.begin(), v.end(), [&](Point q) { return samePoint(p, q); });
}

// Every point a neighbour of the one before (sideways, up, down or diagonal).
bool connected(const std::vector<Point>& v) {
  for (size_t i = 1; i < v.size(); ++i) {
    const int dx = std::abs(v[i].x - v[i - 1].x), dy = std::abs(v[i].y - v[i - 1].y);
    if (dx > 1 || dy > 1 || (dx == 0 && dy == 0)) return false;
  }
  return true;
}

struct PaintLines : ::testing::Test {
  PaintLines() : rig(kLayouts[3]) { selectBrush(0); }
  PaintRig rig;
};

TEST_F(PaintLines, WalkerPointCounts) {
  struct Case {
    int x0, y0, x1, y1;
    size_t points;
  };
  const Case cases[] = {
      {3, 5, 20, 5, 18},  {20, 5, 3, 5, 18},  {4, 2, 4, 30, 29}, {0, 0, 10, 3, 11},
      {0, 0, 3, 10, 11},  {9, 9, 2, 30, 22},  {5, 5, 5, 5, 1},   {0, 0, 12, 12, 13},
      {12, 0, 0, 12, 13}, {-4, -2, 30, 7, 35},
  };
  for (const Case& c : cases) {
    const std::vector<Point> v = walked(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(v.size(), c.points) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    EXPECT_TRUE(samePoint(v.front(), Point{int16_t(c.x0), int16_t(c.y0)}));
    EXPECT_TRUE(samePoint(v.back(), Point{int16_t(c.x1), int16_t(c.y1)}));
    EXPECT_TRUE(connected(v));
  }
  // Equal |dx| and |dy|: a pure diagonal.
  const std::vector<Point> d = walked(2, 20, 14, 8);
  for (size_t i = 0; i < d.size(); ++i) EXPECT_TRUE(samePoint(d[i], Point{int16_t(2 + i), int16_t(20 - i)})) << i;
}

TEST_F(PaintLines, ThinLineOutsideTheClipDrawsNothing) {
  const std::vector<int> before = rig.screenPixels();
  const int outside[][4] = {{-20, 5, -2, 30}, {70, 0, 90, 39}, {0, -10, 63, -1}, {-5, 45, 60, 41}, {-10, 10, 10, -30}};
  for (const auto& l : outside) thinLine(l[0], l[1], l[2], l[3]);
  EXPECT_EQ(rig.screenPixels(), before);
}

TEST_F(PaintLines, ThinLineCrossingTheClipIsDrawnInsideOnly) {
  // The page is 64 x 40: the lines run from outside it to outside it through it. What the
  // screen shows is the walk of the line cut at the page's edges, give or take the pixel
  // where each cut end is rounded onto its edge.
  const int lines[][4] = {{-10, 10, 80, 10}, {20, -5, 20, 50}, {-8, -4, 70, 35}, {-20, 50, 40, -10}};
  const Rect page{0, 0, 64, 40};
  for (const auto& l : lines) {
    rig.screenFill(0);
    thinLine(l[0], l[1], l[2], l[3]);
    int inside = 0;
    for (int sy = 0; sy < 48; ++sy)
      for (int sx = 0; sx < 80; ++sx) {
        if (getPixel(rig.screen, sx, sy) == 0) continue;
        ++inside;
        EXPECT_TRUE(rectContainsPoint(page, sx - surface.offsetX, sy - surface.offsetY)) << sx << "," << sy;
      }
    int walkedInside = 0;
    for (const Point p : walked(l[0], l[1], l[2], l[3])) walkedInside += rectContainsPoint(page, p.x, p.y);
    EXPECT_NEAR(inside, walkedInside, 2) << l[0] << "," << l[1];
    EXPECT_GT(inside, 30);
  }
}

TEST_F(PaintLines, ACurveBentOnItsChordIsStraight) {
  struct Case {
    Point p0, m, p2;
  };
  // The middle point on the chord, or off it by less than the chord's larger extent.
  const Case cases[] = {{{2, 3}, {22, 13}, {42, 23}}, {{5, 30}, {25, 30}, {45, 30}}, {{10, 2}, {10, 18}, {10, 38}},
                        {{0, 0}, {20, 11}, {40, 20}}};
  for (const Case& c : cases) {
    EXPECT_EQ(curvePoints(c.p0, c.m, c.p2).size(), walked(c.p0.x, c.p0.y, c.p2.x, c.p2.y).size());
    const std::vector<Point> line = recorded;
    const std::vector<Point> curve = curvePoints(c.p0, c.m, c.p2);
    for (size_t i = 0; i < line.size(); ++i) EXPECT_TRUE(samePoint(curve[i], line[i])) << i;
  }
}

TEST_F(PaintLines, ACurveWhoseEndsMeetIsOnePoint) {
  const std::vector<Point> v = curvePoints({20, 20}, {40, 5}, {20, 20});
  ASSERT_EQ(v.size(), 1u);
  EXPECT_TRUE(samePoint(v[0], Point{20, 20}));
}

TEST_F(PaintLines, ACurveRunsFromEndToEndThroughItsMiddlePoint) {
  struct Case {
    Point p0, m, p2;
  };
  const Case cases[] = {{{10, 30}, {30, 10}, {50, 30}}, {{5, 5}, {40, 12}, {20, 35}}, {{60, 38}, {8, 30}, {40, 2}},
                        {{0, 20}, {30, 39}, {63, 20}},  {{30, 0}, {55, 20}, {30, 39}}, {{12, 3}, {14, 30}, {50, 33}},
                        {{3, 36}, {4, 4}, {58, 6}},     {{40, 10}, {10, 12}, {44, 14}}};
  for (const Case& c : cases) {
    const std::vector<Point> v = curvePoints(c.p0, c.m, c.p2);
    EXPECT_TRUE(samePoint(v.front(), c.p0));
    EXPECT_TRUE(samePoint(v.back(), c.p2)) << v.back().x << "," << v.back().y;
    EXPECT_TRUE(contains(v, c.m)) << c.p0.x << "," << c.p0.y << " " << c.m.x << "," << c.m.y;
    EXPECT_TRUE(connected(v));
  }
  // Curves of every shape, thin loops among them, from a fixed sequence.
  uint32_t seed = 12345;
  const auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return int16_t((seed >> 16) % uint32_t(n));
  };
  for (int i = 0; i < 500; ++i) {
    const Point p0{next(64), next(40)}, m{next(64), next(40)}, p2{next(64), next(40)};
    if (samePoint(p0, p2)) continue;
    const std::vector<Point> v = curvePoints(p0, m, p2);
    ASSERT_TRUE(samePoint(v.front(), p0) && samePoint(v.back(), p2) && connected(v)) << i;
    const bool straight = v.size() == walked(p0.x, p0.y, p2.x, p2.y).size();
    ASSERT_TRUE(straight || contains(v, m)) << i;
  }
}

TEST_F(PaintLines, ACurveBentOnThePerpendicularIsSymmetric) {
  const std::vector<Point> v = curvePoints({8, 30}, {30, 6}, {52, 30});
  for (const Point p : v) EXPECT_TRUE(contains(v, Point{int16_t(60 - p.x), p.y})) << p.x << "," << p.y;
  for (const Point p : curvePoints({20, 4}, {44, 20}, {20, 36})) {
    EXPECT_TRUE(contains(recorded, Point{p.x, int16_t(40 - p.y)})) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace painttest

namespace painttest {
namespace {

// Curves and ellipses stroked with a disc or square in Single-Color are swept as spans:
// the same pixels as a stamp at every traced point.
struct PaintOutlineSweep : ::testing::TestWithParam<Layout> {
  PaintOutlineSweep() : rig(GetParam()) {}
  PaintRig rig;
};

TEST_P(PaintOutlineSweep, SweptOutlinesAreTheStampsOfTheirPoints) {
  const CurvePoints curves[] = {{{5, 30}, {30, 5}, {58, 30}}, {{10, 5}, {50, 20}, {12, 36}}, {{40, 10}, {10, 12}, {44, 14}}};
  const EllipsePoints ellipses[] = {{{32, 20}, {50, 20}, {32, 30}}, {{30, 18}, {44, 26}, {24, 28}}};
  for (const BrushCode code : {BrushCode(0x1002), BrushCode(0x1005), BrushCode(0x2004)}) {
    selectBrush(code);
    setPaintMode(MODE_SINGLE_COLOR);
    beginPermanent();
    chooseLineRoutine();
    ASSERT_EQ(lineRoutine, LINE_SWEEPER);
    for (const CurvePoints& c : curves) {
      rig.screenFill(0);
      drawCurve(c.p0, c.m, c.p2);
      const std::vector<int> swept = rig.screenPixels();
      rig.screenFill(0);
      traceCurve(c, stampAt);
      ASSERT_EQ(rig.screenPixels(), swept) << std::hex << code << std::dec << " curve from " << c.p0.x;
    }
    for (const EllipsePoints& e : ellipses) {
      rig.screenFill(0);
      drawEllipse(e);
      const std::vector<int> swept = rig.screenPixels();
      rig.screenFill(0);
      traceEllipse(e, stampAt);
      ASSERT_EQ(rig.screenPixels(), swept) << std::hex << code << std::dec << " ellipse at " << e.c.x;
    }
    endPermanent();
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintOutlineSweep, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
