/*
 * Follows a conic pixel by pixel without solving for it: the gradient turned a quarter gives the
 * direction of travel, candidates lists the neighbours lying that way, and bestStep takes the one
 * with the smallest absolute value of F. The arithmetic is in 64 bits relative to the conic's
 * origin, so large coefficients have to go through conicScale before traceConic. conicOrientation
 * supplies the sign that makes the tangent point the wanted way.
 */
#include "paint/conic_trace.h"

#include <cstdlib>
#include <initializer_list>

#include "paint/surface.h"

namespace {

constexpr int64_t kTermLimit = int64_t(1) << 60;

int sign(int64_t v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

int64_t magnitude(int64_t v) { return v < 0 ? -v : v; }

// The tangent at (x, y), turned by the orientation: the gradient's perpendicular.
struct Tangent {
  int64_t x, y;
};

Tangent tangentAt(const Conic& k, int64_t x, int64_t y, int orientation) {
  const int64_t gx = 2 * k.a * x + k.b * y + k.d;
  const int64_t gy = k.b * x + 2 * k.c * y + k.e;
  return {-gy * orientation, gx * orientation};
}

// The eighth of the turn the tangent points into.
int octantOf(const Tangent& t) {
  const int quadrant = t.x >= 0 ? (t.y >= 0 ? 0 : 3) : (t.y >= 0 ? 1 : 2);
  const bool steep = magnitude(t.y) > magnitude(t.x);
  // Odd quadrants take their steep half first, so the numbers run in order round the turn: (3, 1)
  // is 0, (1, 3) is 1, (-1, 3) is 2 and (-3, 1) is 3.
  return quadrant * 2 + ((quadrant & 1) ? !steep : steep);
}

struct Step {
  int dx, dy;
};

// Up to three forward neighbours: the axis step along the tangent's larger component and
// the diagonal; both diagonals where the tangent lies along an axis.
int candidates(const Tangent& t, Step* out) {
  const int sx = sign(t.x), sy = sign(t.y);
  if (sx == 0) {
    out[0] = {0, sy}, out[1] = {1, sy}, out[2] = {-1, sy};
    return 3;
  }
  if (sy == 0) {
    out[0] = {sx, 0}, out[1] = {sx, 1}, out[2] = {sx, -1};
    return 3;
  }
  out[0] = magnitude(t.x) >= magnitude(t.y) ? Step{sx, 0} : Step{0, sy};
  out[1] = {sx, sy};
  return 2;
}

Step bestStep(const Conic& k, int64_t x, int64_t y, const Tangent& t) {
  Step steps[3];
  const int n = candidates(t, steps);
  Step best = steps[0];
  int64_t bestValue = magnitude(conicValue(k, x + best.dx, y + best.dy));
  for (int i = 1; i < n; ++i) {
    const int64_t v = magnitude(conicValue(k, x + steps[i].dx, y + steps[i].dy));
    // On a tie the earlier candidate stays, which favours the axis step over a diagonal.
    if (v < bestValue) {
      bestValue = v;
      best = steps[i];
    }
  }
  return best;
}

bool near(int x, int y, Point p, int tolerance) {
  return std::abs(x - p.x) <= tolerance && std::abs(y - p.y) <= tolerance;
}

}  // namespace

int64_t conicValue(const Conic& k, int64_t x, int64_t y) {
  return k.a * x * x + k.b * x * y + k.c * y * y + k.d * x + k.e * y + k.f;
}

int conicScale(Conic& k, int64_t reach) {
  const auto fits = [&](const Conic& c) {
    const int64_t quadratic = magnitude(c.a) + magnitude(c.b) + magnitude(c.c);
    const int64_t linear = magnitude(c.d) + magnitude(c.e);
    // The three bounds keep the whole sum within 3 * 2^60, inside int64_t; for reach 1024 the
    // quadratic coefficients may total 2^40 and the linear ones 2^50. reach must not be 0.
    return quadratic <= kTermLimit / (reach * reach) && linear <= kTermLimit / reach &&
           magnitude(c.f) <= kTermLimit;
  };
  int shift = 0;
  while (!fits(k)) {
    for (int64_t* v : {&k.a, &k.b, &k.c, &k.d, &k.e, &k.f}) *v = (*v + 1) >> 1;
    ++shift;
  }
  return shift;
}

int conicOrientation(const Conic& k, Point start, Point toward) {
  const int64_t x = start.x - k.origin.x, y = start.y - k.origin.y;
  const Tangent t = tangentAt(k, x, y, 1);
  const int64_t along = t.x * (toward.x - start.x) + t.y * (toward.y - start.y);
  return along >= 0 ? 1 : -1;
}

bool traceConic(const Conic& k, const ConicTrace& t, PointFunction fn, Point* last) {
  const int ox = k.origin.x, oy = k.origin.y;
  int64_t x = t.start.x - ox, y = t.start.y - oy;
  *last = t.start;
  fn(t.start.x, t.start.y);
  if (userAbort()) return false;
  bool armed = false;
  int octant = -1, changes = 0;
  for (int32_t step = 0; step < t.maxSteps; ++step) {
    const Tangent tangent = tangentAt(k, x, y, t.orientation);
    // Without a gradient there is no direction to go; the trace then counts as finished, not as
    // stopped by the user.
    if (tangent.x == 0 && tangent.y == 0) break;
    const int now = octantOf(tangent);
    if (octant >= 0 && now != octant && ++changes > t.maxOctantChanges) break;
    octant = now;
    const Step s = bestStep(k, x, y, tangent);
    x += s.dx;
    y += s.dy;
    const int px = int(x) + ox, py = int(y) + oy;
    *last = Point{int16_t(px), int16_t(py)};
    fn(px, py);
    if (userAbort()) return false;
    const bool close = near(px, py, t.goal, t.tolerance);
    if (armed && close) break;
    // A closed curve may start at its goal, so closeness counts only after a point beyond the
    // tolerance: with tolerance 1, the first step from start = goal is still close and does not
    // end the trace.
    armed = armed || !close;
  }
  return true;
}
