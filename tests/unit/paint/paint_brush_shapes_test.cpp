// Built-in brush shapes: raster sizes for every shape, size cap and aspect, and the pixels
// of the small ones, in every pixel layout.
#include "paint/brush_shapes.h"
#include "paint/filled_ellipse.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

// Every test here runs once for each entry of kLayouts, and the fixture's rig puts that layout in
// force before a shape is built.
struct PaintBrushShapes : ::testing::TestWithParam<Layout> {
  PaintBrushShapes() : rig(GetParam()) {}
  PaintRig rig;
};

struct SizeCase {
  // The top hex digit picks the shape (1 disc, 2 square, 3 dots, 5 upright bar, 6 level bar) and
  // the digits below it hold the size, so 0x2007 is a square of 7.
  BrushCode code;
  Aspect aspect;
  bool antiAlias;
  int w, h;
};

constexpr Aspect kSquare{0, 0, 1, 1};
// Doubling works on the disc's radius, not its width: size 2 becomes 4 across, giving 2 * 4 + 1 =
// 9 columns by 5 rows.
constexpr Aspect k640x200{0, 1, 5, 12};
constexpr Aspect k320x200{1, 1, 5, 6};

// The size cap is 100, or 20 under anti-alias. Doubling has exceptions: under k640x200 a square of
// 2 grows to 4 x 2, but a square of 1 stays one pixel and the level bar 0x6002 stays 2 wide.
TEST_P(PaintBrushShapes, RasterSizes) {
  const SizeCase cases[] = {
      {0x0000, kSquare, false, 1, 1},     {0x2000, kSquare, false, 1, 1},   {0x2001, k640x200, false, 1, 1},
      {0x1001, kSquare, false, 3, 3},     {0x1002, kSquare, false, 5, 5},
      // The disc's radius is capped at half the cap: 100 gives 101 x 101, under
      // anti-alias 20 and then 10.
      {0x1064, kSquare, false, 101, 101}, {0x10FF, kSquare, false, 101, 101}, {0x1064, kSquare, true, 21, 21},
      // Aspect shifts double the size, then the horizontal shift halves the width.
      {0x1002, k640x200, false, 9, 5},    {0x1002, k320x200, false, 5, 5},  {0x1064, k640x200, false, 201, 101},
      {0x2007, kSquare, false, 7, 7},     {0x2002, k640x200, false, 4, 2},  {0x2003, k320x200, false, 3, 3},
      {0x2064, kSquare, false, 100, 100}, {0x20C8, kSquare, false, 100, 100}, {0x2064, kSquare, true, 20, 20},
      // Dot patterns: size 7 builds pattern 6, size 0 pattern 1.
      {0x3001, kSquare, false, 5, 5},     {0x3006, kSquare, false, 25, 25}, {0x3007, kSquare, false, 25, 25},
      {0x3000, kSquare, false, 5, 5},
      {0x5003, kSquare, false, 1, 3},     {0x6002, k640x200, false, 2, 1},  {0x5064, kSquare, true, 1, 20},
  };
  for (const SizeCase& c : cases) {
    // buildShape takes no aspect argument and works from the one in force, so it must be set
    // before each build.
    aspectSet(c.aspect);
    Brush b;
    SweepShape sweep;
    ASSERT_EQ(buildShape(c.code, c.antiAlias, b, &sweep), 0) << std::hex << c.code;
    EXPECT_EQ(b.image.bounds.w, c.w) << std::hex << c.code;
    EXPECT_EQ(b.image.bounds.h, c.h) << std::hex << c.code;
    rasterFree(&b.image);
  }
}

// Unknown shape digits fail, and so does a bar of size 0, although a square or dot pattern of size
// 0 still builds. A failure returns 1 and leaves no image memory to free.
TEST_P(PaintBrushShapes, CodesWithoutAShapeFail) {
  for (const BrushCode code : {0x4003, 0x7001, 0xF002, 0x5000}) {
    Brush b;
    EXPECT_EQ(buildShape(code, false, b, nullptr), 1) << std::hex << code;
    EXPECT_FALSE(rasterHasMemory(b.image));
  }
}

struct ArtCase {
  BrushCode code;
  const char* art;
};

TEST_P(PaintBrushShapes, SmallShapesPixelByPixel) {
  const ArtCase cases[] = {
      {0x0000, "#\n"},
      {0x1001, ".#.\n###\n.#.\n"},
      {0x1002, ".###.\n#####\n#####\n#####\n.###.\n"},
      {0x1003, "..###..\n.#####.\n#######\n#######\n#######\n.#####.\n..###..\n"},
      {0x2003, "###\n###\n###\n"},
      {0x3001, "#....\n.....\n....#\n.....\n.#...\n"},
      {0x5002, "#\n#\n"},
      {0x6003, "###\n"},
  };
  for (const ArtCase& c : cases) {
    Brush b;
    ASSERT_EQ(buildShape(c.code, false, b, nullptr), 0);
    EXPECT_EQ(shapeArt(b.image), c.art) << std::hex << c.code;
    rasterFree(&b.image);
  }
}

TEST_P(PaintBrushShapes, DotPatternsHaveTheirPointCounts) {
  const int points[] = {3, 5, 10, 10, 14, 15};
  for (int n = 1; n <= 6; ++n) {
    Brush b;
    ASSERT_EQ(buildShape(brushCode(SHAPE_DOTS, n), false, b, nullptr), 0);
    const std::string art = shapeArt(b.image);
    EXPECT_EQ(std::count(art.begin(), art.end(), '#'), points[n - 1]) << n;
    rasterFree(&b.image);
  }
}

TEST_P(PaintBrushShapes, SweepRowsFollowTheShape) {
  // The disc's rows are its outline's extremes; squares and bars their two edges; dots none.
  Brush b;
  // Rows hold inclusive columns counted from the raster's left edge, so a level bar of 4 ends at
  // 3.
  SweepShape sweep;
  ASSERT_EQ(buildShape(0x1002, false, b, &sweep), 0);
  ASSERT_EQ(sweep.rows, 5);
  const int expect[5][2] = {{1, 3}, {0, 4}, {0, 4}, {0, 4}, {1, 3}};
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(sweep.row[j].left, expect[j][0]) << j;
    EXPECT_EQ(sweep.row[j].right, expect[j][1]) << j;
  }
  ASSERT_EQ(buildShape(0x6004, false, b, &sweep), 0);
  ASSERT_EQ(sweep.rows, 1);
  EXPECT_EQ(sweep.row[0].right, 3);
  ASSERT_EQ(buildShape(0x3002, false, b, &sweep), 0);
  // Dots still build with result 0; only the zero row count tells that there is nothing to sweep.
  EXPECT_EQ(sweep.rows, 0);
  rasterFree(&b.image);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintBrushShapes, ::testing::ValuesIn(kLayouts), layoutName);

TEST(PaintFilledEllipse, EveryRowOfACircleHasItsWidth) {
  // No row between the top and the bottom is left out, and widths never grow outward.
  int half[kMaxFilledRadius + 1];
  for (int r = 0; r <= 60; ++r) {
    circleHalfWidths(r, half);
    EXPECT_EQ(half[0], r) << r;
    for (int j = 1; j <= r; ++j) {
      ASSERT_GE(half[j], 0) << r << " row " << j;
      ASSERT_LE(half[j], half[j - 1]) << r << " row " << j;
    }
  }
}

TEST(PaintFilledEllipse, EllipseRowsEndNearestTheCurve) {
  int half[kMaxFilledRadius + 1];
  const int radii[][2] = {{1, 4}, {4, 1}, {10, 5}, {100, 50}, {7, 9}, {50, 101}};
  for (const auto& rr : radii) {
    const int64_t rx = rr[0], ry = rr[1];
    // The ellipse equation multiplied out to stay in integers: 0 on the curve, growing with
    // distance from it. For radii 10 and 5, row 3 gives 0 at x = 8, 375 at 7 and 425 at 9, so a
    // row ending at 7 fails the check below.
    const auto value = [&](int64_t x, int64_t y) { return std::llabs(ry * ry * x * x + rx * rx * y * y - rx * rx * ry * ry); };
    ellipseHalfWidths(int(rx), int(ry), half);
    EXPECT_EQ(half[0], rx);
    for (int j = 1; j <= ry; ++j) {
      ASSERT_LE(half[j], half[j - 1]) << rx << "x" << ry << " row " << j;
      // One pixel further out is never nearer the curve.
      ASSERT_LE(value(half[j], j), value(half[j] + 1, j)) << rx << "x" << ry << " row " << j;
    }
  }
}

TEST(PaintSquareUnits, ConversionsOfA640x200Format) {
  aspectSet(Aspect{0, 1, 5, 12});
  EXPECT_EQ(aspectConversion.rx, 10);
  EXPECT_EQ(aspectConversion.ry, 12);
  aspectConversion.squareAspect = true;
  EXPECT_EQ(toSquareX(1), 10);
  // One row is doubled by the vertical shift, then multiplied by ry: 2 * 12 = 24.
  EXPECT_EQ(toSquareY(1), 24);
  EXPECT_EQ(fromSquareX(25), 2);
  EXPECT_EQ(fromSquareY(50), 2);
  EXPECT_EQ(fromSquareX(-25), -2);  // truncated toward zero after the arithmetic shift
  // 12 columns are 120 square units and a row is 24, so 5 rows.
  EXPECT_EQ(verticalFor(12), 5);
  // With the switch off the ratio drops out and only the shifts count.
  aspectConversion.squareAspect = false;
  EXPECT_EQ(toSquareX(1), 1);
  EXPECT_EQ(toSquareY(1), 2);
  // The arithmetic shift rounds down, so -3 gives -2 where a division by 2 would give -1.
  EXPECT_EQ(fromSquareY(-3), -2);
  EXPECT_EQ(verticalFor(12), 6);
  EXPECT_EQ(verticalForUnscaled(12), 6);
  // The aspect outlives the test, so the default is put back for whatever runs next.
  aspectSet(Aspect{});
}

}  // namespace
}  // namespace painttest
