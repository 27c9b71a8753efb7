/*
 * Traces one octant of a circle or one quadrant of an ellipse and fills the whole figure from it.
 * The trace sends its points to a sink; circleRows and ellipseRow are the sinks that reduce them
 * to a half-width per row, which fillEllipseAxes mirrors into spans. The half-widths lie in one
 * shared table, so a span sink must not start another fill.
 */
#include "paint/filled_ellipse.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

int halfWidths[kMaxFilledRadius + 1];

// Implicit value of the ellipse through (x, y): negative inside, 0 on it.
int64_t ellipseValue(int64_t x, int64_t y, int64_t rx2, int64_t ry2) {
  // In 64 bits, since at radius 4095 the products reach about 2.8e14.
  return ry2 * x * x + rx2 * y * y - rx2 * ry2;
}

bool send(const PointSink& sink, int x, int y) { return sink.point(sink.context, x, y); }

// Each row keeps the x of its outermost point; the circle's octant also gives the rows
// of the octant beside it.
bool circleRows(void* context, int x, int y) {
  int* half = static_cast<int*>(context);
  half[y] = x;
  half[x] = y;
  return true;
}

bool ellipseRow(void* context, int x, int y) {
  int* half = static_cast<int*>(context);
  half[y] = std::max(half[y], x);
  return true;
}

}  // namespace

// Radius 5 sends (0,5), (1,5), (2,5) and (3,4), then stops at (4,3) without sending it. circleRows
// makes of these the half-widths 5, 5, 5, 4, 3, 2 for rows 0 to 5.
bool circleOctant(int r, const PointSink& sink) {
  int x = 0, y = r;
  int32_t d = 3 - 2 * r;
  while (x < y) {
    if (!send(sink, x, y)) return false;
    if (d >= 0) {
      d += 4 * (x - y) + 10;
      --y;
    } else {
      d += 4 * x + 5;
    }
    ++x;
  }
  return x != y || send(sink, x, y);
}

bool quarterEllipse(int rx, int ry, const PointSink& sink) {
  const int64_t rx2 = int64_t(rx) * rx, ry2 = int64_t(ry) * ry;
  int x = 0, y = ry;
  while (x < rx || y > 0) {
    if (!send(sink, x, y)) return false;
    struct Step {
      int dx, dy;
    } const steps[] = {{1, 1}, {1, 0}, {0, 1}};
    int64_t best = INT64_MAX;
    Step chosen{0, 0};
    for (const Step& s : steps) {
      // Steps out of the box are barred, so the walk must end at (rx, 0), even with a radius of 0.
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
  return send(sink, x, y);
}

void circleHalfWidths(int r, int* half) {
  std::fill(half, half + r + 1, -1);
  circleOctant(r, PointSink{circleRows, half});
}

void ellipseHalfWidths(int rx, int ry, int* half) {
  std::fill(half, half + ry + 1, 0);
  quarterEllipse(rx, ry, PointSink{ellipseRow, half});
}

bool fillEllipseAxes(int cx, int cy, int rx, int ry, const SpanSink& sink) {
  if (rx < 0 || ry < 0) return true;
  // Limited before the comparison, so radii of 5000 and 6000 both become 4095 and give a circle.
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
    if (!sink.span(sink.context, cx - h, cx + h, cy + dy)) return false;
  }
  return true;
}
