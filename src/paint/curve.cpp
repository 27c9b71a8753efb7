#include "paint/curve.h"

#include <algorithm>
#include <cstdlib>

#include "paint/outline_stroke.h"
#include "paint/pixel_path.h"
#include "paint/surface.h"

namespace {

// The curve B(t) = ((1-t)²·p0 + t(1-t)·c + t²·p2) / ((1-t)² + t(1-t) + t²) at t = k / n,
// as the pixel nearest to it, rounded from `from` (p0 or p2) so that mirrored curves come
// out mirrored.
struct Bezier {
  Point p0, c, p2;
  int64_t n;
};

Point sample(const Bezier& b, int64_t k, Point from) {
  const int64_t w0 = (b.n - k) * (b.n - k), w1 = k * (b.n - k), w2 = k * k, d = w0 + w1 + w2;
  const auto at = [&](int64_t v0, int64_t vc, int64_t v2, int64_t base) {
    return int16_t(base + nearestQuotient(w0 * (v0 - base) + w1 * (vc - base) + w2 * (v2 - base), d));
  };
  return Point{at(b.p0.x, b.c.x, b.p2.x, from.x), at(b.p0.y, b.c.y, b.p2.y, from.y)};
}

// The half from p2 to the middle is traced from p2 and sent backwards, so that a curve
// symmetric about its chord's perpendicular is drawn symmetric.
constexpr int kHalfPoints = 4096;
Point half[kHalfPoints];
int halfCount = 0;
void keepHalf(int x, int y) {
  if (halfCount < kHalfPoints) half[halfCount++] = Point{int16_t(x), int16_t(y)};
}

int64_t steps(Point p0, Point c, Point p2) {
  const auto l1 = [](Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); };
  const int64_t n = 4 * (l1(p0, c) + l1(c, p2)) + 4;
  return n + (n & 1);
}

bool traceBezier(const Bezier& b, PointFunction fn) {
  const int64_t middle = b.n / 2;
  if (middle + 1 > kHalfPoints) {
    PixelPath all(fn);
    for (int64_t k = 0; k <= b.n; ++k) all.add(sample(b, k, b.p0), k == 0 || k == middle || k == b.n);
    return all.finish();
  }
  halfCount = 0;
  PixelPath second(keepHalf);
  for (int64_t k = b.n; k >= middle; --k) second.add(sample(b, k, b.p2), k == b.n || k == middle);
  if (!second.finish()) return false;
  PixelPath first(fn);
  for (int64_t k = 0; k <= middle; ++k) first.add(sample(b, k, b.p0), k == 0 || k == middle);
  if (!first.finish()) return false;
  for (int i = halfCount - 2; i >= 0; --i) {
    fn(half[i].x, half[i].y);
    if (userAbort()) return false;
  }
  return true;
}

bool traceCurvePoints(const void* figure, PointFunction fn) { return traceCurve(*static_cast<const CurvePoints*>(figure), fn); }

}  // namespace

bool traceConic(Point p0, Point c, Point p2, PointFunction fn) {
  if (p0.x == p2.x && p0.y == p2.y) {
    fn(p0.x, p0.y);
    return true;
  }
  const int64_t u = int64_t(p0.y - c.y) * (p0.x - p2.x) - int64_t(c.x - p0.x) * (p2.y - p0.y);
  const int chord = std::max(std::abs(p0.x - p2.x), std::abs(p2.y - p0.y));
  if (std::llabs(u) < chord) return walkLine(p0.x, p0.y, p2.x, p2.y, fn);
  return traceBezier(Bezier{p0, c, p2, steps(p0, c, p2)}, fn);
}

bool traceCurve(const CurvePoints& curve, PointFunction fn) {
  const Point p0 = curve.p0, m = curve.m, p2 = curve.p2;
  return traceConic(p0, Point{int16_t(3 * m.x - p0.x - p2.x), int16_t(3 * m.y - p0.y - p2.y)}, p2, fn);
}

void drawCurve(Point p0, Point m, Point p2) {
  const CurvePoints curve{p0, m, p2};
  strokeOutline(traceCurvePoints, &curve, false);
}
