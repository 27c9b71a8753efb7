#include "paint/curve.h"

#include <algorithm>
#include <cstdlib>

#include "paint/conic_trace.h"
#include "paint/outline_stroke.h"

namespace {

// The end of the trace: p2 itself, or the walker line that closes the gap to it. The
// last traced point is not plotted twice.
PointFunction closing = nullptr;
bool skipFirst = false;

void closingPoint(int x, int y) {
  if (skipFirst) {
    skipFirst = false;
    return;
  }
  closing(x, y);
}

bool closeTo(Point last, Point p2, PointFunction fn) {
  if (last.x == p2.x && last.y == p2.y) return true;
  closing = fn;
  skipFirst = true;
  return walkLine(last.x, last.y, p2.x, p2.y, closingPoint);
}

// The implicit conic through p0 and p2 tangent to p0c and p2c, relative to p0.
Conic curveConic(Point p0, Point c, Point p2, int64_t u) {
  const int64_t x0 = p0.x, y0 = p0.y, x1 = c.x, y1 = c.y, x2 = p2.x, y2 = p2.y;
  const int64_t dx = x0 - x2, dm = y2 - y0, b = y0 - y1, e = x1 - x0, h = x1 - x2, f = y2 - y1;
  Conic k;
  k.a = 2 * dm * dm + 2 * b * f;           // G
  k.c = 2 * dx * dx + 2 * e * h;           // E
  k.b = 2 * (2 * dx * dm + (f * e + h * b));  // 2F
  k.d = 2 * (b * u);                       // -2Q
  k.e = 2 * (e * u);                       // 2P
  k.origin = p0;
  return k;
}

int64_t reachOf(Point p0, Point c, Point p2) {
  const int spanX = std::max({p0.x, c.x, p2.x}) - std::min({p0.x, c.x, p2.x});
  const int spanY = std::max({p0.y, c.y, p2.y}) - std::min({p0.y, c.y, p2.y});
  return std::max(spanX, spanY) + 2;
}

bool traceCurvePoints(const void* figure, PointFunction fn) { return traceCurve(*static_cast<const CurvePoints*>(figure), fn); }

}  // namespace

bool traceCurve(const CurvePoints& curve, PointFunction fn) {
  const Point p0 = curve.p0, m = curve.m, p2 = curve.p2;
  if (p0.x == p2.x && p0.y == p2.y) {
    fn(p0.x, p0.y);
    return true;
  }
  const Point c{int16_t(3 * m.x - p0.x - p2.x), int16_t(3 * m.y - p0.y - p2.y)};
  const int64_t u = int64_t(p0.y - c.y) * (p0.x - p2.x) - int64_t(c.x - p0.x) * (p2.y - p0.y);
  const int chord = std::max(std::abs(p0.x - p2.x), std::abs(p2.y - p0.y));
  if (std::llabs(u) < chord) return walkLine(p0.x, p0.y, p2.x, p2.y, fn);
  Conic k = curveConic(p0, c, p2, u);
  const int64_t reach = reachOf(p0, c, p2);
  const bool scaled = conicScale(k, reach) > 0;
  ConicTrace t;
  t.start = p0;
  t.goal = p2;
  t.tolerance = scaled ? 2 : 1;
  t.orientation = conicOrientation(k, p0, c);
  t.maxSteps = int32_t(8 * reach + 64);
  Point last;
  if (!traceConic(k, t, fn, &last)) return false;
  return closeTo(last, p2, fn);
}

void drawCurve(Point p0, Point m, Point p2) {
  const CurvePoints curve{p0, m, p2};
  strokeOutline(traceCurvePoints, &curve, false);
}
