// Symmetry: the angle tables, the clamping of n, the order and places of the cyclic and
// mirrored copies, points put back after replication, the 100-point cut of figures, and
// tile symmetry's periodic copies on the screen.
#include <cmath>
#include <vector>

#include "paint/stamp.h"
#include "paint/symmetry.h"
#include "paint/tile_copy.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

// replicate changes the points in place and its callback takes no arguments, so record reads the
// point through watched at each call.
std::vector<Point> seen;
Point* watched = nullptr;
void record() { seen.push_back(*watched); }

struct PaintSymmetry : ::testing::Test {
  // The 200 x 120 page fits whole in the 210 x 124 view, so the tests can check every page pixel
  // on the screen.
  PaintSymmetry() : rig(kLayouts[4], RigShape{200, 120, 220, 130, Rect{0, 4, 210, 124}}) {
    symmetry = SymmetrySettings{};
    // Six mirrored turns about the page's middle: tests that do not call setSymmetryPoints get 12
    // copies.
    initSymmetry(6, true, 100, 60);
    symmetry.symmetryOn = true;
    seen.clear();
  }
  ~PaintSymmetry() override { symmetry = SymmetrySettings{}; }

  // watched points at this call's own p, so a test that records by another route must set watched
  // first, as ToolPointsArePutBack does.
  std::vector<Point> copiesOf(Point p) {
    seen.clear();
    watched = &p;
    Point* const points[] = {&p};
    replicate(1, points, record);
    return seen;
  }
  PaintRig rig;
};

TEST_F(PaintSymmetry, TablesHoldTheQuarterTurns) {
  setSymmetryPoints(4, false);
  EXPECT_EQ(symmetry.halfPoints, 2);
  // The tables hold 1.0 as 16384; entries 0, 1 and 2 are 0, 90 and 180 degrees.
  const int cosines[] = {16384, 0, -16384}, sines[] = {0, 16384, 0};
  for (int i = 0; i <= 2; ++i) {
    EXPECT_NEAR(symmetry.symCos[i], cosines[i], 1) << i;
    EXPECT_NEAR(symmetry.symSin[i], sines[i], 1) << i;
  }
}

TEST_F(PaintSymmetry, TablesFollowTheTrueAnglesForEveryN) {
  for (int n = 1; n <= kMaxSymmetryPoints; ++n) {
    setSymmetryPoints(n, false);
    // Only the entries up to the half turn are checked: for n = 5 these are 0, 1 and 2.
    for (int i = 0; i <= n / 2; ++i) {
      const double a = 2 * M_PI * i / n;
      EXPECT_NEAR(symmetry.symCos[i], std::cos(a) * 16384, 8) << n << " " << i;
      EXPECT_NEAR(symmetry.symSin[i], std::sin(a) * 16384, 8) << n << " " << i;
    }
  }
}

TEST_F(PaintSymmetry, PointCountIsClampedToOneToForty) {
  const int asked[][2] = {{0, 1}, {-5, 1}, {1, 1}, {40, 40}, {41, 40}, {1000, 40}};
  for (const auto& c : asked) {
    setSymmetryPoints(c[0], false);
    EXPECT_EQ(symmetry.symmetryPoints, c[1]) << c[0];
    EXPECT_EQ(int(copiesOf(Point{110, 60}).size()), c[1]) << c[0];
  }
}

TEST_F(PaintSymmetry, FourCopiesGoRightAboveLeftBelow) {
  setSymmetryPoints(4, false);
  const std::vector<Point> got = copiesOf(Point{110, 60});
  // The offset (10, 0) from the centre (100, 60) turns to (0, -10), (-10, 0) and (0, 10).
  const int want[][2] = {{110, 60}, {100, 50}, {90, 60}, {100, 70}};
  ASSERT_EQ(got.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(got[i].x, want[i][0]) << i;
    EXPECT_EQ(got[i].y, want[i][1]) << i;
  }
}

TEST_F(PaintSymmetry, EachCopyIsThePreviousTurnedWithinAPixel) {
  for (int n = 1; n <= kMaxSymmetryPoints; ++n) {
    setSymmetryPoints(n, false);
    const std::vector<Point> got = copiesOf(Point{137, 41});
    ASSERT_EQ(int(got.size()), n);
    for (int i = 0; i < n; ++i) {
      // Screen y grows downwards: the turn goes from right to above.
      const double a = 2 * M_PI * i / n, dx = 37, dy = -19;
      // For n = 4 and i = 1 the offset (37, -19) turns to (-19, -37), which gives the point (81,
      // 23).
      const double x = 100 + dx * std::cos(a) + dy * std::sin(a);
      const double y = 60 + dy * std::cos(a) - dx * std::sin(a);
      // Each copy is held against the exact angle, not against the copy before it, so rounding
      // that added up over 40 turns would fail here.
      EXPECT_LE(std::abs(got[i].x - x), 1.0) << n << " " << i;
      EXPECT_LE(std::abs(got[i].y - y), 1.0) << n << " " << i;
    }
  }
}

TEST_F(PaintSymmetry, MirrorFollowsEachTurnedCopy) {
  setSymmetryPoints(1, true);
  std::vector<Point> got = copiesOf(Point{130, 20});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].x, 70);
  EXPECT_EQ(got[1].y, 20);
  setSymmetryPoints(6, true);
  got = copiesOf(Point{130, 20});
  ASSERT_EQ(got.size(), 12u);
  // Even entries are the turned copies and odd ones their mirrors about x = 100.
  for (int i = 0; i < 12; i += 2) {
    EXPECT_EQ(got[i + 1].x, 200 - got[i].x) << i;
    EXPECT_EQ(got[i + 1].y, got[i].y) << i;
  }
}

TEST_F(PaintSymmetry, OffOrTileCallsOnceWithThePointsAsTheyAre) {
  symmetry.symmetryOn = false;
  EXPECT_EQ(copiesOf(Point{130, 20}).size(), 1u);
  symmetry.symmetryOn = true;
  // symmetryOn stays true, so the single call comes from tile mode alone.
  setTileMode(true);
  EXPECT_TRUE(symmetry.tileActive);
  const std::vector<Point> got = copiesOf(Point{130, 20});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].x, 130);
}

TEST_F(PaintSymmetry, ToolPointsArePutBack) {
  toolState.current = Point{120, 30};
  toolState.previous = Point{118, 33};
  toolState.anchor = Point{1, 2};
  toolState.releasePoint = Point{9, 9};
  // Watching previous instead of current shows that the second tool point is replicated too.
  watched = &toolState.previous;
  replicateToolPoints(2, record);
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_EQ(toolState.current.x, 120);
  EXPECT_EQ(toolState.previous.y, 33);
  EXPECT_EQ(toolState.anchor.x, 1);
  EXPECT_EQ(seen[1].x, 200 - 118);  // the mirror of the previous point
}

TEST_F(PaintSymmetry, FiguresKeepTheirFirstHundredPoints) {
  std::vector<Point> list(120, Point{110, 60});
  int count = 120;
  replicateList(&count, list.data(), [] {});
  EXPECT_EQ(count, kMaxReplicatedPoints);
  symmetry.symmetryOn = false;
  // The first call wrote the cut count back through the pointer, so the count is set again.
  count = 120;
  replicateList(&count, list.data(), [] {});
  EXPECT_EQ(count, 120);
}

TEST_F(PaintSymmetry, TileSizesBelowOneBecomeOne) {
  setTileSize(0, -3);
  EXPECT_EQ(symmetry.tileWidth, 1);
  EXPECT_EQ(symmetry.tileHeight, 1);
}

TEST_F(PaintSymmetry, RecentreTakesTheMiddleOfThePage) {
  // The fixture already starts at the middle, so without this move a recentre that did nothing
  // would pass.
  setSymmetryCentre(3, 4);
  recentreSymmetry();
  EXPECT_EQ(symmetry.centreX, 100);
  EXPECT_EQ(symmetry.centreY, 60);
}

// A block painted on the screen is repeated at every tile period over the view, cut to
// one tile at its top-left.
TEST_F(PaintSymmetry, TileCopiesTheBlockAtEveryPeriod) {
  setTileSize(30, 20);
  setTileMode(true);
  // A 4 x 3 block at (47, 25) and a stray pixel beyond one tile of it.
  for (int y = 25; y < 28; ++y)
    for (int x = 47; x < 51; ++x) setPixel(rig.screen, x + surface.offsetX, y + surface.offsetY, 1);
  tileCopy(Rect{47, 25, 4, 3});
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 200; ++x) {
      // A C++ remainder can be negative, so one period is added: x = 17 gives -30 and ox 0, x = 0
      // gives -47 and ox 13.
      const int ox = ((x - 47) % 30 + 30) % 30, oy = ((y - 25) % 20 + 20) % 20;
      ASSERT_EQ(rig.onScreen(x, y), ox < 4 && oy < 3 ? 1 : 0) << x << "," << y;
    }
  }
}

TEST_F(PaintSymmetry, TileCutsABlockWiderThanATile) {
  setTileSize(10, 10);
  setTileMode(true);
  for (int x = 20; x < 35; ++x) setPixel(rig.screen, x + surface.offsetX, 5 + surface.offsetY, 1);
  setPixel(rig.screen, 34 + surface.offsetX, 6 + surface.offsetY, 1);
  // The block covers columns 20 to 34, but its first tile ends at 29.
  tileCopy(Rect{20, 5, 15, 2});
  // Row 5 is the block's first row: every pixel of the row is set (period 10, width 10).
  for (int x = 0; x < 200; ++x) EXPECT_EQ(rig.onScreen(x, 15), 1) << x;
  // The pixel at x = 34 lies beyond the first tile: not repeated.
  EXPECT_EQ(rig.onScreen(44, 16), 0);
  // This is the stray pixel's place one period down; (44, 16) is also one period to the right.
  EXPECT_EQ(rig.onScreen(34, 16), 0);
}

TEST_F(PaintSymmetry, DamageWithTileReportsTheWholeView) {
  setTileMode(true);
  toolState.currentFlags = 0;
  beginPermanent();
  // A 2 x 2 change has copies all over the view, so the reported area must be all that is visible.
  damageNotify(Rect{10, 10, 2, 2});
  EXPECT_EQ(surface.changed, surface.visible);
  endPermanent();
}

}  // namespace
}  // namespace painttest
