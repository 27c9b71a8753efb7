/*
 * Holds the shared settings, view and hooks, and does the fixed-point conversions between page,
 * space and brush plane. Either the angles or the matrix lead, and perspRebuild derives the other.
 * To find what a page point shows, perspToPlane turns it into plane coordinates and a ray from
 * v.eyeInPlane through it is met with the plane. After the matrix, origin or eye distance changes,
 * perspEyeInPlane must run first and perspSetEyeSide after it, since that one casts such a ray.
 */
#include "brush/perspective.h"

#include <algorithm>
#include <cstdlib>

#include "paint/square_units.h"

PerspectiveSettings perspective;
PerspectiveView perspView;
PerspectiveHooks perspectiveHooks;

namespace {

PerspectiveSettings& s = perspective;
PerspectiveView& v = perspView;

int xs() { return aspectConversion.xs; }
int ys() { return aspectConversion.ys; }

Fixed* angle(int axis) {
  Fixed* const angles[3] = {&s.angleX, &s.angleY, &s.angleZ};
  return angles[axis];
}

}  // namespace

void perspShowAngles() {
  if (perspectiveHooks.showAngles) perspectiveHooks.showAngles();
}

bool perspFacesScreen() {
  constexpr Fixed kFacing = 15;
  // The limit is in raw 16.16 units, so only angles within 15/65536 of zero count as facing.
  return std::abs(s.angleX) <= kFacing && std::abs(s.angleY) <= kFacing && std::abs(s.angleZ) <= kFacing;
}

void perspTurnMatrix(Fixed (&m)[3][3], int axis, Fixed a) {
  // The two columns that turn: about x the y and z columns, and so on.
  static constexpr int kColumns[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  const int j = kColumns[axis][0], k = kColumns[axis][1];
  const Fixed sn = fxSin(a), cs = fxCos(a);
  for (auto& row : m) {
    // Both old values are needed for both results, so they are copied before row[j] is
    // overwritten. A quarter turn about z takes the row (1, 0, 0) to (0, -1, 0).
    const Fixed p = row[j], q = row[k];
    row[j] = fxMul(p, cs) + fxMul(q, sn);
    row[k] = fxMul(q, cs) - fxMul(p, sn);
  }
}

void perspMatrixFromAngles() {
  for (int axis = 0; axis < 3; ++axis) *angle(axis) = normAngle(*angle(axis));
  Fixed (&m)[3][3] = s.matrix;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) m[i][j] = i == j ? kFixedOne : 0;
  }
  // Each turn multiplies from the right, x then y then z. perspAnglesFromMatrix depends on this
  // order when it reads the sine of y from -m[0][2].
  for (int axis = 0; axis < 3; ++axis) perspTurnMatrix(m, axis, *angle(axis));
}

void perspAnglesFromMatrix() {
  const Fixed (&m)[3][3] = s.matrix;
  const Fixed sy = -m[0][2];
  Fixed cy = 0;
  // 46341 / 65536 is about 0.707, the sine of 45 degrees. Above it the arcsine magnifies rounding
  // errors, so the cosine comes from the length of the first row's other two entries.
  if (std::abs(sy) >= 46341) {
    const int64_t a = m[0][0], b = m[0][1];
    cy = Fixed(integerSqrt(uint64_t(a * a + b * b)));
    s.angleY = fxAngle(sy, cy);
  } else {
    s.angleY = fxAsin(sy);
    cy = fxCos(s.angleY);
  }
  // The arcsine only reaches a quarter turn either way. For y = 150 degrees with x and z at 0 it
  // gives 30; both entries are negative, so y becomes 180 - 30 and cy changes sign.
  if (m[0][0] < 0 && m[2][2] < 0) {
    cy = -cy;
    s.angleY = s.angleY > 0 ? kPi - s.angleY : -kPi - s.angleY;
  }
  if (cy == 0) {
    // Looking along y the z turn adds to the x turn: z is taken as 0, and with R(z) = 1
    // column 1 is (0, cos x, sin x) whichever way y points.
    s.angleZ = 0;
    s.angleX = fxAngle(m[2][1], m[1][1]);
    return;
  }
  s.angleZ = fxAngle(fxDiv(-m[0][1], cy), fxDiv(m[0][0], cy));
  s.angleX = fxAngle(fxDiv(-m[1][2], cy), fxDiv(m[2][2], cy));
}

void perspRebuild() {
  // In mode 3 the matrix is the master and the angles are read from it; in the others the angles
  // overwrite the matrix.
  if (s.rotationMode == 3) {
    perspAnglesFromMatrix();
  } else {
    perspMatrixFromAngles();
  }
}

Fixed perspSaturate(int64_t value) { return Fixed(std::clamp<int64_t>(value, -kFixedMax, kFixedMax)); }

void perspClampRecord() {
  // Kept above zero, because the frustum slopes divide by it.
  s.eyeDistance = std::clamp(s.eyeDistance, Fixed(1), kMaxEyeDistance);
  for (Fixed* o : {s.homeOrigin, s.anchorOrigin, s.lastOrigin}) {
    for (int i = 0; i < 3; ++i) o[i] = std::clamp(o[i], -kFarthest, kFarthest);
  }
  for (auto& row : s.matrix) {
    for (Fixed& e : row) e = std::clamp(e, -kFixedOne, kFixedOne);
  }
  for (Fixed& d : s.spacing) d = std::clamp(d, kFixedOne, kFarthest);
}

bool perspWithinReach(const Vec3& o) {
  // The eye is at z = -D, so an origin level with it or behind it is refused.
  if (o[2] <= -s.eyeDistance) return false;
  return std::all_of(o.begin(), o.end(), [](Fixed c) { return c >= -kFarthest && c <= kFarthest; });
}

namespace {

// m·p, or mᵀ·p.
Vec3 timesMatrix(const Vec3& p, bool transposed) {
  Vec3 q{};
  for (int i = 0; i < 3; ++i) {
    int64_t sum = 0;
    // The transpose undoes a rotation, so one loop serves both directions; the sum is kept in 64
    // bits and saturated once.
    for (int j = 0; j < 3; ++j) sum += fxMul(transposed ? s.matrix[j][i] : s.matrix[i][j], p[j]);
    q[i] = perspSaturate(sum);
  }
  return q;
}

}  // namespace

Vec3 perspToSpace(const Vec3& p) { return timesMatrix(p, false); }

Vec3 perspToPlaneVector(const Vec3& q) { return timesMatrix(q, true); }

void perspEyeInPlane() {
  const Vec3& o = v.planeOrigin;
  // The eye is at (0, 0, -D) from the screen centre, here taken relative to the plane's origin.
  const int64_t z = -int64_t(o[2]) - s.eyeDistance;
  v.eyeInPlane = perspToPlaneVector(Vec3{perspSaturate(-int64_t(o[0])), perspSaturate(-int64_t(o[1])), perspSaturate(z)});
}

bool perspProject(const Vec3& p, Point* out) {
  if (p[2] == 0) return false;
  // p is relative to the eye: D = 360, z = 720 and x = 100 give 50. Points behind the eye come out
  // mirrored rather than refused, so callers clip first where that matters.
  const Fixed scale = fxDiv(s.eyeDistance, p[2]);
  const int64_t x = ((int64_t(fxMul(scale, p[0])) + 0x8000) >> 16) + s.centreX;
  const int64_t y = ((int64_t(fxMul(scale, p[1])) + 0x8000) >> 16) + s.centreY;
  out->x = int16_t(x >> xs());
  out->y = int16_t(y >> ys());
  return true;
}

Fixed perspScale() { return fxDiv(s.eyeDistance, perspSaturate(int64_t(v.planeOrigin[2]) + s.eyeDistance)); }

Vec3 perspToPlane(int x, int y) {
  const Vec3& o = v.planeOrigin;
  return perspToPlaneVector(Vec3{perspSaturate(int64_t(x) * 65536 - o[0]), perspSaturate(int64_t(y) * 65536 - o[1]),
                                 perspSaturate(-int64_t(o[2]))});
}

namespace {

// The ray from the eye through q where coordinate `axis` is 0.
bool hitWhere(const Vec3& q, int axis, Vec3* out) {
  const Vec3& e = v.eyeInPlane;
  if (q[axis] == e[axis]) {
    v.noHit = true;
    return false;
  }
  v.noHit = false;
  // The share of the way from eye to q at which the coordinate reaches 0: from -360 at the eye to
  // -180 at q gives t = 2. A negative t is accepted too, so a hit may lie behind the eye.
  const Fixed t = fxDiv(perspSaturate(-int64_t(e[axis])), perspSaturate(int64_t(q[axis]) - e[axis]));
  for (int i = 0; i < 3; ++i) {
    (*out)[i] = perspSaturate(e[i] + int64_t(fxMul(t, perspSaturate(int64_t(q[i]) - e[i]))));
  }
  (*out)[axis] = 0;
  return true;
}

// The page point's square coordinates relative to the centre.
int squareX(int x) { return (x << xs()) - s.centreX; }
int squareY(int y) { return (y << ys()) - s.centreY; }

// The normal component of the viewing ray through the page point.
int64_t horizonValue(int x, int y) {
  const Fixed (&m)[3][3] = s.matrix;
  // Dot product of the ray (x, y, D) with the matrix's third column, the plane's normal. Whole x
  // and y times 16.16 entries match the scale of the fxMul term.
  return int64_t(squareX(x)) * m[0][2] + int64_t(squareY(y)) * m[1][2] + fxMul(s.eyeDistance, m[2][2]);
}

}  // namespace

bool perspHitPlane(const Vec3& q, Vec3* out) { return hitWhere(q, 2, out); }

bool perspHitAxis(int x, int y, int axis, Vec3* out) {
  return hitWhere(perspToPlane(squareX(x), squareY(y)), axis, out);
}

bool perspBeyondHorizon(int x, int y) {
  const int64_t h = horizonValue(x, y);
  // Zero counts as beyond, because a ray parallel to the plane never meets it.
  return (v.eyeSide ? -h : h) <= 0;
}

void perspSetEyeSide() {
  const Vec3& o = v.planeOrigin;
  Point p;
  // The page point showing the plane's origin serves as the probe; if it has no projection or no
  // hit, eyeSide keeps its former value.
  if (!perspProject(Vec3{o[0], o[1], perspSaturate(int64_t(o[2]) + s.eyeDistance)}, &p)) return;
  Vec3 hit{};
  if (!perspHitPlane(perspToPlane(squareX(p.x), squareY(p.y)), &hit)) return;
  const Fixed (&m)[3][3] = s.matrix;
  const int64_t depth = int64_t(fxMul(m[2][0], hit[0])) + fxMul(m[2][1], hit[1]) + o[2];
  // A hit at or behind the eye reverses what the sign at the probe means.
  const bool behind = depth <= -s.eyeDistance;
  v.eyeSide = (horizonValue(p.x, p.y) <= 0) != behind;
}

void perspHandleMoved(int dx, int dy) {
  const Vec3 d = perspToSpace(Vec3{Fixed(dx << xs()) * 65536, Fixed(dy << ys()) * 65536, 0});
  // The frame starts at the origin minus the turned handle, so shifting the origins by the same
  // turned step keeps the brush where it was.
  for (Fixed* o : {s.homeOrigin, s.anchorOrigin, s.lastOrigin, v.planeOrigin.data()}) {
    for (int i = 0; i < 3; ++i) o[i] += d[i];
  }
  perspEyeInPlane();
}
