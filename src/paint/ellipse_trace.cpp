#include "paint/ellipse_trace.h"

#include <cstdlib>

#include "paint/conic_trace.h"
#include "paint/square_units.h"

namespace {

// Squared length in square units.
int64_t squareLength(int dx, int dy) {
  const int64_t x = toSquareX(dx), y = toSquareY(dy);
  return x * x + y * y;
}

}  // namespace

bool traceEllipse(const EllipsePoints& e, PointFunction fn) {
  const int ux = e.p.x - e.c.x, uy = e.p.y - e.c.y, vx = e.q.x - e.c.x, vy = e.q.y - e.c.y;
  const bool pLonger = squareLength(ux, uy) >= squareLength(vx, vy);
  const Point end = pLonger ? e.p : e.q;
  const int64_t det = int64_t(ux) * vy - int64_t(uy) * vx;
  if (det == 0) {
    return walkLine(2 * e.c.x - end.x, 2 * e.c.y - end.y, end.x, end.y, fn);
  }
  Conic k;
  k.a = int64_t(vy) * vy + int64_t(uy) * uy;
  k.c = int64_t(vx) * vx + int64_t(ux) * ux;
  k.b = -2 * (int64_t(vx) * vy + int64_t(ux) * uy);
  k.f = -det * det;
  k.origin = e.c;
  const int64_t reach = std::abs(ux) + std::abs(uy) + std::abs(vx) + std::abs(vy) + 2;
  conicScale(k, reach);
  ConicTrace t;
  t.start = end;
  t.goal = end;
  t.maxOctantChanges = 12;
  t.maxSteps = int32_t(8 * reach + 64);
  Point last;
  return traceConic(k, t, fn, &last);
}

EllipsePoints axisEllipse(int cx, int cy, int rx, int ry) {
  const auto at = [](int x, int y) { return Point{int16_t(x), int16_t(y)}; };
  return EllipsePoints{at(cx, cy), at(cx + rx, cy), at(cx, cy + ry)};
}
