#include "paint/ellipse_trace.h"

#include <cstdlib>

#include "paint/pixel_path.h"
#include "paint/square_units.h"

namespace {

// Squared length in square units.
int64_t squareLength(int dx, int dy) {
  const int64_t x = toSquareX(dx), y = toSquareY(dy);
  return x * x + y * y;
}

// X(t) = C + u·(1 - t²)/(1 + t²) + v·2t/(1 + t²) at t = k / n runs from C - v through
// C + u to C + v for k from -n to n; `side` -1 gives the other half, C - (X - C).
struct HalfTurn {
  Point c;
  int64_t ux, uy, vx, vy;
  int64_t n;
};

Point sample(const HalfTurn& h, int64_t k, int side) {
  const int64_t a = h.n * h.n - k * k, b = 2 * k * h.n, d = h.n * h.n + k * k;
  return Point{int16_t(h.c.x + side * nearestQuotient(h.ux * a + h.vx * b, d)),
               int16_t(h.c.y + side * nearestQuotient(h.uy * a + h.vy * b, d))};
}

}  // namespace

bool traceEllipse(const EllipsePoints& e, PointFunction fn, bool polling) {
  const int ux = e.p.x - e.c.x, uy = e.p.y - e.c.y, vx = e.q.x - e.c.x, vy = e.q.y - e.c.y;
  const bool pLonger = squareLength(ux, uy) >= squareLength(vx, vy);
  const Point end = pLonger ? e.p : e.q;
  if (int64_t(ux) * vy == int64_t(uy) * vx) {
    return walkLine(2 * e.c.x - end.x, 2 * e.c.y - end.y, end.x, end.y, fn);
  }
  // From the longer semi-diameter's end round to it again.
  HalfTurn h{e.c, ux, uy, vx, vy, 0};
  if (!pLonger) h = HalfTurn{e.c, vx, vy, -ux, -uy, 0};
  h.n = 2 * (std::abs(ux) + std::abs(uy) + std::abs(vx) + std::abs(vy)) + 2;
  PixelPath path(fn, polling);
  for (int64_t k = 0; k <= h.n; ++k) path.add(sample(h, k, 1), k == 0);
  for (int64_t k = -h.n; k <= h.n; ++k) path.add(sample(h, k, -1), false);
  for (int64_t k = -h.n; k < 0; ++k) path.add(sample(h, k, 1), false);
  return path.finish();
}

EllipsePoints axisEllipse(int cx, int cy, int rx, int ry) {
  const auto at = [](int x, int y) { return Point{int16_t(x), int16_t(y)}; };
  return EllipsePoints{at(cx, cy), at(cx + rx, cy), at(cx, cy + ry)};
}
