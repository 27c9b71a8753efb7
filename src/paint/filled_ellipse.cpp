#include "paint/filled_ellipse.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

int halfWidths[kMaxFilledRadius + 1];

// Implicit value of the ellipse through (x, y): negative inside, 0 on it.
int64_t ellipseValue(int64_t x, int64_t y, int64_t rx2, int64_t ry2) {
  return ry2 * x * x + rx2 * y * y - rx2 * ry2;
}

}  // namespace

void circleHalfWidths(int r, int* half) {
  // The midpoint circle; each row keeps the x of its outermost point.
  std::fill(half, half + r + 1, -1);
  int x = 0, y = r;
  int32_t d = 3 - 2 * r;
  while (x < y) {
    half[y] = x;
    half[x] = y;
    if (d >= 0) {
      d += 4 * (x - y) + 10;
      --y;
    } else {
      d += 4 * x + 5;
    }
    ++x;
  }
  if (x == y) half[x] = y;
}

void ellipseHalfWidths(int rx, int ry, int* half) {
  // From (0, ry) to (rx, 0), one step across, down or diagonal at a time, always to the
  // point nearest the curve; each row keeps the x of its outermost point.
  const int64_t rx2 = int64_t(rx) * rx, ry2 = int64_t(ry) * ry;
  std::fill(half, half + ry + 1, 0);
  int x = 0, y = ry;
  while (x < rx || y > 0) {
    half[y] = std::max(half[y], x);
    struct Step {
      int dx, dy;
    } const steps[] = {{1, 1}, {1, 0}, {0, 1}};
    int64_t best = INT64_MAX;
    Step chosen{0, 0};
    for (const Step& s : steps) {
      if (x + s.dx > rx || y - s.dy < 0) continue;
      const int64_t v = std::llabs(ellipseValue(x + s.dx, y - s.dy, rx2, ry2));
      if (v < best) {
        best = v;
        chosen = s;
      }
    }
    x += chosen.dx;
    y -= chosen.dy;
  }
  half[0] = std::max(half[0], x);
}

void fillEllipseAxes(int cx, int cy, int rx, int ry, const SpanSink& sink) {
  if (rx < 0 || ry < 0) return;
  rx = std::min(rx, kMaxFilledRadius);
  ry = std::min(ry, kMaxFilledRadius);
  if (rx == ry) {
    circleHalfWidths(rx, halfWidths);
  } else {
    ellipseHalfWidths(rx, ry, halfWidths);
  }
  for (int dy = -ry; dy <= ry; ++dy) {
    const int h = halfWidths[std::abs(dy)];
    if (h < 0) continue;
    sink.span(sink.context, cx - h, cx + h, cy + dy);
  }
}
