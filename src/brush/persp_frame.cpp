/*
 * Places the brush's rectangle in space relative to the eye, clips polygons and segments against
 * four planes through the eye, and draws a wire frame. perspFrame fills the frame points and
 * perspFrustum the slopes, both in the shared perspView, so both must be current before anything
 * is clipped. Clipping works on space points and projection comes last. perspDrawGrid refreshes
 * the slopes itself but relies on an earlier perspFrame.
 */
#include "brush/persp_frame.h"

#include <algorithm>

#include "brush/custom_brush.h"
#include "paint/brush.h"
#include "paint/complement_draw.h"
#include "paint/square_units.h"
#include "paint/surface.h"

namespace {

PerspectiveSettings& s = perspective;
PerspectiveView& v = perspView;

// The (a, b) of each frame point: a/32 of the width and b/32 of the height from the corner.
constexpr int8_t kFrameSteps[kFramePoints][2] = {
    {0, 0},   {0, 16},  {0, 32},  {16, 0},  {16, 16}, {16, 32}, {32, 0},  {32, 16},
    {32, 32}, {29, 19}, {23, 19}, {29, 13}, {23, 13}, {16, 6},  {12, 2},  {20, 2}};

// The segments of the wire frame: the lines across, a cross right of the centre, a V
// below the top edge.
constexpr int8_t kGridLines[][2] = {{0, 6},  {0, 2},   {1, 7},  {3, 5},   {2, 8},
                                    {6, 8},  {9, 12},  {10, 11}, {13, 14}, {13, 15}};

constexpr int kCorners[4] = {0, 2, 8, 6};

// Plane k's coordinate (x for left and right, y for top and bottom) and whether a point
// lies on the inner side.
int coordinate(int k) { return k == FRUSTUM_LEFT || k == FRUSTUM_RIGHT ? 0 : 1; }

// Compares with slope * z instead of dividing by z, so depth 0 needs no special case. A point on
// the plane is inside: slope 0.5 at z = 100 gives the limit 50, and x = 50 passes. Behind the eye
// the left and right limits change order, so no point passes both.
bool inside(const Vec3& p, int k) {
  const Fixed limit = fxMul(v.frustum[k], p[2]);
  const Fixed a = p[coordinate(k)];
  return k == FRUSTUM_LEFT || k == FRUSTUM_TOP ? a >= limit : a <= limit;
}

// Solves p1[c] + t * dc = slope * (z1 + t * dz) for t. With slope 0.5 and x going from 0 to 100 at
// z = 100, t is 0.5 and x is 50. An edge parallel to the plane gives p1.
Vec3 crossing(const Vec3& p1, const Vec3& p2, int k) {
  const int c = coordinate(k);
  const Fixed slope = v.frustum[k];
  const Fixed den = (p2[c] - p1[c]) - fxMul(slope, p2[2] - p1[2]);
  const Fixed t = den == 0 ? 0 : fxDiv(fxMul(slope, p1[2]) - p1[c], den);
  Vec3 r;
  for (int i = 0; i < 3; ++i) r[i] = p1[i] + fxMul(t, p2[i] - p1[i]);
  return r;
}

constexpr int kPassOrder[4] = {FRUSTUM_TOP, FRUSTUM_BOTTOM, FRUSTUM_LEFT, FRUSTUM_RIGHT};
constexpr int kPassMax = 16;

// One Sutherland-Hodgman pass: the edges from the last vertex round.
int clipPass(const Vec3* in, int n, int k, Vec3* out) {
  int count = 0;
  // One turn can append two vertices, a crossing and cur, so the loop stops while two slots are
  // still free.
  for (int i = 0; i < n && count < kPassMax - 1; ++i) {
    const Vec3& prev = in[(i + n - 1) % n];
    const Vec3& cur = in[i];
    const bool prevIn = inside(prev, k), curIn = inside(cur, k);
    if (prevIn != curIn) out[count++] = crossing(prev, cur, k);
    if (curIn) out[count++] = cur;
  }
  return count;
}

}  // namespace

void perspComplementLine(const Point& a, const Point& b) {
  {
    ComplementMode complement;
    thinLine(a.x, a.y, b.x, b.y);
  }
  const bool permanent = surface.permanent;
  surface.permanent = false;
  Rect r;
  damageNotify(*rectFromCorners(&r, a.x, a.y, b.x, b.y));
  surface.permanent = permanent;
}

Brush& perspBrush() {
  if (v.brush) return *v.brush;
  return customBrushExists() ? theCustomBrush() : currentBrush();
}

void perspFrustum() {
  const int xs = aspectConversion.xs, ys = aspectConversion.ys;
  const Fixed d = s.eyeDistance;
  const int x = surface.view.x - surface.offsetX, y = surface.view.y - surface.offsetY;
  const int w = surface.view.w, h = surface.view.h;
  Fixed* f = v.frustum;
  // Each slope is a view edge's distance from the centre over D, with a margin of 6: x = 0,
  // centreX = 320 and D = 360 give -326 / 360 when xs is 0.
  f[FRUSTUM_LEFT] = fxDiv(Fixed((((x - 6) << xs) - s.centreX) * 65536), d);
  f[FRUSTUM_RIGHT] = fxDiv(Fixed((((x + w - 1) << xs) - s.centreX + 6) * 65536), d);
  f[FRUSTUM_TOP] = fxDiv(Fixed(((y << ys) - s.centreY - 6) * 65536), d);
  f[FRUSTUM_BOTTOM] = fxDiv(Fixed((((y + h - 1) << ys) - s.centreY + 6) * 65536), d);
}

int perspClipPolygon(const Vec3* points, int n, Point* out) {
  Vec3 a[kPassMax], b[kPassMax];
  n = std::min(n, kPassMax);
  std::copy(points, points + n, a);
  for (int k : kPassOrder) {
    n = clipPass(a, n, k, b);
    std::copy(b, b + n, a);
  }
  int count = 0;
  for (int i = 0; i < std::min(n, kClipMax); ++i) {
    // A vertex at depth 0 does not advance count, so the next one takes its slot.
    if (perspProject(a[i], &out[count])) ++count;
  }
  return count;
}

bool perspClipSegment(const Vec3& p, const Vec3& q, Point* out1, Point* out2) {
  Vec3 a = p, b = q;
  // allInside is left by the last perspDrawGrid and skips every test. Otherwise a replaced end
  // lies on the same line, so the remaining planes can go on working with the shortened segment.
  for (int k = 0; k < 4 && !v.allInside; ++k) {
    const bool aIn = inside(a, k), bIn = inside(b, k);
    if (!aIn && !bIn) return false;
    if (!aIn) a = crossing(a, b, k);
    if (!bIn) b = crossing(a, b, k);
  }
  return perspProject(a, out1) && perspProject(b, out2);
}

void perspFrame() {
  const Brush& brush = perspBrush();
  const int xs = aspectConversion.xs, ys = aspectConversion.ys;
  Vec3 c = v.planeOrigin;
  c[2] += s.eyeDistance;
  const Vec3 handle = perspToSpace(Vec3{Fixed(brush.handleX << xs) * 65536, Fixed(brush.handleY << ys) * 65536, 0});
  const Vec3 w = perspToSpace(Vec3{Fixed(brush.image.bounds.w << xs) * 65536, 0, 0});
  const Vec3 h = perspToSpace(Vec3{0, Fixed(brush.image.bounds.h << ys) * 65536, 0});
  // planeOrigin is where the handle sits; taking off the turned handle offset leaves the brush's
  // top-left corner.
  for (int i = 0; i < 3; ++i) c[i] -= handle[i];
  for (int k = 0; k < kFramePoints; ++k) {
    const Fixed a = kFrameSteps[k][0] << 11, b = kFrameSteps[k][1] << 11;  // /32 in 16.16
    for (int i = 0; i < 3; ++i) v.framePoints[k][i] = c[i] + fxMul(a, w[i]) + fxMul(b, h[i]);
  }
  // These are two projected corners, not the bounds of a turned brush. A corner at depth 0 leaves
  // its old value in place.
  perspProject(v.framePoints[0], &v.boxMin);
  perspProject(v.framePoints[8], &v.boxMax);
}

void perspDrawGrid() {
  perspFrustum();
  v.allInside = true;
  // Four corners are enough: the other frame points lie between them, and each plane's inner side
  // is convex.
  for (int c : kCorners) {
    for (int k = 0; k < 4; ++k) v.allInside = v.allInside && inside(v.framePoints[c], k);
  }
  for (const auto& line : kGridLines) {
    Point a, b;
    if (perspClipSegment(v.framePoints[line[0]], v.framePoints[line[1]], &a, &b)) perspComplementLine(a, b);
  }
}
