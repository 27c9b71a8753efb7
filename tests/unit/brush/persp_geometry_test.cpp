// The perspective geometry on its own: turns and the matrix, the angles that rebuild it,
// projection, the plane point under a ray, the horizon, the frustum and clipping.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "brush/persp_frame.h"
#include "brush/perspective.h"
#include "paint/square_units.h"
#include "paint/surface.h"

namespace {

// Checks the perspective arithmetic by setting the shared records, calling one step and comparing
// the fixed-point results, where 65536 is one unit. The angles give the matrix, and the eye's
// place in the plane is worked out after it, so a test that changes the angles or the plane origin
// has to refresh the eye before it casts a ray. Projection and clipping take points measured from
// the eye, which by default is 360 units from the screen. The clip fixture adds a view and the
// frustum made from it.
constexpr Fixed fx(int v) { return Fixed(v) * 65536; }

struct BrushPerspective : ::testing::Test {
  BrushPerspective() {
    // Reset for each test because one of them sets xs to 1, which would halve the x of later
    // projections.
    aspectConversion = AspectConversion{};
    perspective = PerspectiveSettings{};
    perspView = PerspectiveView{};
    perspective.centreX = 100;
    perspective.centreY = 50;
    perspMatrixFromAngles();
    perspEyeInPlane();
  }
  ~BrushPerspective() override {
    perspective = PerspectiveSettings{};
    perspView = PerspectiveView{};
    surface = WorkingSurface{};
  }
  // Takes degrees. It does not refresh eyeSide, so the horizon tests call perspSetEyeSide
  // themselves afterwards.
  static void setAngles(int x, int y, int z) {
    perspective.angleX = degToFixed(x);
    perspective.angleY = degToFixed(y);
    perspective.angleZ = degToFixed(z);
    perspMatrixFromAngles();
    perspEyeInPlane();
  }
};

TEST_F(BrushPerspective, ATurnAboutXByAQuarterHasTheRowsOfTheRotation) {
  Fixed m[3][3] = {{kFixedOne, 0, 0}, {0, kFixedOne, 0}, {0, 0, kFixedOne}};
  perspTurnMatrix(m, 0, kHalfPi);
  const Fixed want[3][3] = {{kFixedOne, 0, 0}, {0, 0, -kFixedOne}, {0, kFixedOne, 0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(m[i][j], want[i][j]) << i << j;
}

TEST_F(BrushPerspective, TurningAboutXAndBackFollowingTheScreenGivesTheIdentity) {
  perspective.rotationMode = 2;
  perspRotate(0, 15);
  // 15 degrees is 0.2618 radians, and 0.2618 times 65536 is 17157.
  EXPECT_EQ(perspective.angleX, 17157);
  // Proves that the first turn changed the matrix; otherwise the identity check below would pass
  // with no turning at all.
  EXPECT_NE(perspective.matrix[1][1], kFixedOne);
  perspRotate(0, -15);
  EXPECT_EQ(perspective.angleX, 0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(perspective.matrix[i][j], i == j ? kFixedOne : 0) << i << j;
}

TEST_F(BrushPerspective, NegativeAnglesAreStoredNormalised) {
  setAngles(-90, 0, 0);
  // Minus a quarter turn is stored as three quarters, 270 degrees.
  EXPECT_EQ(perspective.angleX, kTwoPi - kHalfPi);
}

struct Orientation {
  int x, y, z;
};

// Rebuilt from the angles the matrix finds, the matrix comes back within the tables' steps.
TEST_F(BrushPerspective, TheAnglesFromTheMatrixRebuildTheMatrix) {
  // Includes y at exactly 90 and -90, where different pairs of x and z give the same matrix. That
  // is why matrices are compared and not angles.
  constexpr Orientation kCases[] = {
      {0, 0, 0},     {30, 0, 0},    {0, 30, 0},    {0, 0, 30},     {15, 30, 45},  {-40, 20, -70},
      {170, 10, 5},  {180, 30, 0},  {200, -50, 100}, {10, 80, 20},  {10, -80, 20}, {30, 90, 0},
      {30, -90, 0},  {0, 90, 40},   {120, 60, 240}, {-135, -45, 135}, {359, 1, 358}, {90, 45, 90},
  };
  constexpr Fixed kTolerance = 1024;  // 1/64
  for (const Orientation& o : kCases) {
    setAngles(o.x, o.y, o.z);
    Fixed before[3][3];
    // The copy is needed because perspMatrixFromAngles overwrites the matrix it is compared with.
    std::copy(&perspective.matrix[0][0], &perspective.matrix[0][0] + 9, &before[0][0]);
    perspAnglesFromMatrix();
    perspMatrixFromAngles();
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_LE(std::abs(perspective.matrix[i][j] - before[i][j]), kTolerance)
            << o.x << "," << o.y << "," << o.z << " m[" << i << "][" << j << "]";
  }
}

TEST_F(BrushPerspective, LookingAlongYTheXTurnIsKeptWhicheverWayYPoints) {
  // With y at a quarter turn, the x and z turns share one axis and cannot be told apart. The whole
  // turn is given to x and z becomes 0, for either sign of y.
  for (const int y : {90, -90}) {
    setAngles(30, y, 0);
    perspAnglesFromMatrix();
    EXPECT_EQ(perspective.angleZ, 0);
    EXPECT_EQ(fixedToDeg(perspective.angleX), 30) << y;
    EXPECT_EQ(fixedToDeg(perspective.angleY), y) << y;
  }
}

TEST_F(BrushPerspective, AProjectionScalesByDistanceOverDepth) {
  Point p;
  // At depth 720 the scale is 360 / 720, so 36 becomes 18 and 18 becomes 9, added to the centre
  // (100, 50).
  ASSERT_TRUE(perspProject(Vec3{fx(36), fx(18), fx(720)}, &p));
  EXPECT_EQ(p.x, 118);
  EXPECT_EQ(p.y, 59);
  p = Point{7, 7};
  // Depth 0 is level with the eye and has no projection: the call reports failure and p keeps its
  // 7.
  EXPECT_FALSE(perspProject(Vec3{fx(36), fx(18), 0}, &p));
  EXPECT_EQ(p.x, 7);
}

TEST_F(BrushPerspective, TheProjectionShiftsBackToPagePixels) {
  aspectConversion.xs = 1;
  Point p;
  ASSERT_TRUE(perspProject(Vec3{fx(36), fx(18), fx(360)}, &p));
  EXPECT_EQ(p.x, 68);  // (36 + 100) >> 1
  // Only x is shifted, so this 68 is simply 18 + 50.
  EXPECT_EQ(p.y, 68);
}

TEST_F(BrushPerspective, TheRayFromTheEyeMeetsThePlane) {
  Vec3 hit{1, 2, 3};
  // The eye is at depth -360 and the point halfway to the plane at -180, so the ray runs on to
  // twice 36 and twice 10.
  ASSERT_TRUE(perspHitPlane(Vec3{fx(36), fx(10), fx(-180)}, &hit));
  EXPECT_FALSE(perspView.noHit);
  EXPECT_EQ(hit, (Vec3{fx(72), fx(20), 0}));
}

TEST_F(BrushPerspective, AParallelRaySetsNoHitAndLeavesTheOutputAlone) {
  const Vec3 untouched{1234, -5678, 91011};
  Vec3 hit = untouched;
  // A point at the eye's own depth makes the ray run parallel to the plane, so there is no
  // crossing to compute.
  EXPECT_FALSE(perspHitPlane(Vec3{fx(36), fx(10), perspView.eyeInPlane[2]}, &hit));
  EXPECT_TRUE(perspView.noHit);
  EXPECT_EQ(hit, untouched);
}

TEST_F(BrushPerspective, TheBrushPlaneSlidesUnderThePointer) {
  perspView.planeOrigin = Vec3{fx(5), fx(6), 0};
  // The eye's place depends on the plane origin, so it is worked out again after the origin moves
  // and before the hit is taken.
  perspEyeInPlane();
  Vec3 p{};
  ASSERT_TRUE(perspHitAxis(130, 70, 2, &p));
  // Page (130, 70) is (30, 20) from the centre: (25, 14) from the origin on the screen plane.
  EXPECT_EQ(p, (Vec3{fx(25), fx(14), 0}));
}

TEST_F(BrushPerspective, APlaneTurnedBackAboutXHasItsHorizonBelowTheCentre) {
  setAngles(60, 0, 0);
  perspSetEyeSide();
  EXPECT_FALSE(perspView.eyeSide);
  // D · cot 60° = 207.8 square units below the centre.
  EXPECT_FALSE(perspBeyondHorizon(100, 50));
  EXPECT_FALSE(perspBeyondHorizon(100, 50 + 207));
  EXPECT_TRUE(perspBeyondHorizon(100, 50 + 208));
  EXPECT_FALSE(perspBeyondHorizon(100, 50 - 400));
}

TEST_F(BrushPerspective, WithTheEyeOnTheOtherSideTheHorizonTestTurnsRound) {
  // 240 degrees is 60 plus a half turn: the same plane with its other face to the eye. The
  // comparison has to reverse with eyeSide, or the centre would count as beyond the horizon.
  setAngles(240, 0, 0);
  perspSetEyeSide();
  EXPECT_TRUE(perspView.eyeSide);
  EXPECT_FALSE(perspBeyondHorizon(100, 50));
}

// Whatever a file holds, applying it keeps every sum inside 32 bits.
TEST_F(BrushPerspective, ARecordFromAFileIsBroughtWithinReach) {
  constexpr Fixed kLow = INT32_MIN, kHigh = INT32_MAX;
  PerspectiveSettings& s = perspective;
  // With this setting the record's own matrix is limited and kept. Rebuilt from the zero angles,
  // element [1][2] would be 0 and not -kFixedOne.
  s.rotationMode = 3;
  s.eyeDistance = kLow;
  s.lastOrigin[0] = kLow;
  s.lastOrigin[1] = kHigh;
  s.lastOrigin[2] = kLow;
  for (auto& row : s.matrix)
    for (Fixed& e : row) e = kLow;
  s.spacing[0] = 0;
  s.spacing[1] = -5;
  s.spacing[2] = kHigh;
  s.moveAxis = 9;
  perspApply();
  // The smallest positive fixed-point value, so the distance stays above zero.
  EXPECT_EQ(s.eyeDistance, 1);
  // perspApply takes the plane origin from lastOrigin, limited to kFarthest either way.
  EXPECT_EQ(perspView.planeOrigin, (Vec3{-kFarthest, kFarthest, -kFarthest}));
  EXPECT_EQ(s.matrix[1][2], -kFixedOne);
  EXPECT_EQ(s.spacing[0], kFixedOne);
  EXPECT_EQ(s.spacing[1], kFixedOne);
  EXPECT_EQ(s.spacing[2], kFarthest);
  EXPECT_EQ(s.moveAxis, 2);
  // A second pass is needed for the upper limit, as the first one used the lowest distance.
  s.eyeDistance = kHigh;
  perspApply();
  EXPECT_EQ(s.eyeDistance, kMaxEyeDistance);
}

// The view from page (0, 0), 60 x 40, eye 360 in front of the screen, centre (30, 20).
struct BrushPerspectiveClip : BrushPerspective {
  BrushPerspectiveClip() {
    perspective.centreX = 30;
    perspective.centreY = 20;
    surface.view = Rect{0, 0, 60, 40};
    // Must follow the centre and the view, since the frustum is made from both.
    perspFrustum();
  }
};

TEST_F(BrushPerspectiveClip, TheFrustumIsTheViewEnlargedBySixOverD) {
  const Fixed* f = perspView.frustum;
  // The sides are kept as slopes, offset over distance. The left one is page x -6, which is -36
  // from the centre at 30; the right one is the last pixel 59 plus 6, or 35 from the centre.
  EXPECT_EQ(f[FRUSTUM_LEFT], fxDiv(fx(-36), fx(360)));
  EXPECT_EQ(f[FRUSTUM_RIGHT], fxDiv(fx(35), fx(360)));
  EXPECT_EQ(f[FRUSTUM_TOP], fxDiv(fx(-26), fx(360)));
  EXPECT_EQ(f[FRUSTUM_BOTTOM], fxDiv(fx(25), fx(360)));
}

TEST_F(BrushPerspectiveClip, AQuadrilateralWhollyOutsideClipsToNothing) {
  const Vec3 quad[4] = {{fx(100), fx(0), fx(360)}, {fx(100), fx(10), fx(360)},
                        {fx(120), fx(10), fx(360)}, {fx(120), fx(0), fx(360)}};
  Point out[kClipMax];
  EXPECT_EQ(perspClipPolygon(quad, 4, out), 0);
}

TEST_F(BrushPerspectiveClip, AQuadrilateralOverACornerKeepsThePartInside) {
  // From (20, 10) to (50, 40) from the centre: the view's bottom-right corner cuts it.
  const Vec3 quad[4] = {{fx(20), fx(10), fx(360)}, {fx(20), fx(40), fx(360)},
                        {fx(50), fx(40), fx(360)}, {fx(50), fx(10), fx(360)}};
  Point out[kClipMax];
  const int n = perspClipPolygon(quad, 4, out);
  // The right and bottom sides cut the square back to (35, 25), whose meeting point replaces the
  // lost corner, so four remain.
  ASSERT_EQ(n, 4);
  int maxX = 0, maxY = 0;
  for (int i = 0; i < n; ++i) {
    maxX = std::max<int>(maxX, out[i].x);
    maxY = std::max<int>(maxY, out[i].y);
  }
  EXPECT_EQ(maxX, 65);  // the right edge 59 + 6
  EXPECT_EQ(maxY, 45);
}

TEST_F(BrushPerspectiveClip, AQuadrilateralCrossingEveryEdgeGivesAtMostEight) {
  // A diamond over the view whose sides cut the view's corners off.
  const Vec3 quad[4] = {{fx(0), fx(-40), fx(360)}, {fx(-50), fx(0), fx(360)},
                        {fx(0), fx(40), fx(360)}, {fx(50), fx(0), fx(360)}};
  Point out[kClipMax];
  // Each of the four sides can add one corner to a convex shape, so 4 + 4 is the limit. Here all
  // four tips are cut off and each side leaves two crossings.
  EXPECT_EQ(perspClipPolygon(quad, 4, out), 8);
}

TEST_F(BrushPerspectiveClip, ASegmentOutsideOneSideIsNotDrawnAndOneAcrossIsCut) {
  Point a, b;
  perspView.allInside = false;
  EXPECT_FALSE(perspClipSegment(Vec3{fx(40), 0, fx(360)}, Vec3{fx(50), fx(5), fx(360)}, &a, &b));
  ASSERT_TRUE(perspClipSegment(Vec3{0, 0, fx(360)}, Vec3{fx(100), 0, fx(360)}, &a, &b));
  EXPECT_EQ(a.x, 30);
  EXPECT_EQ(b.x, 65);
  // With allInside set the clipping is skipped, and the far end lands at 30 + 100, outside the
  // view. The flag therefore must be set only for shapes known to fit.
  perspView.allInside = true;
  ASSERT_TRUE(perspClipSegment(Vec3{0, 0, fx(360)}, Vec3{fx(100), 0, fx(360)}, &a, &b));
  EXPECT_EQ(b.x, 130);
}

}  // namespace
