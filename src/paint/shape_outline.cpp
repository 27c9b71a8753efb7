/*
 * Turns shapes into strokes along two paths. Rectangles become four corners and go edge by edge
 * through drawLine, while circles and ellipses hand strokeOutline a trace function and an untyped
 * pointer to the figure. A circle's trace computes only an octant or a quadrant and mirrors each
 * point round the centre.
 */
#include "paint/shape_outline.h"

#include "paint/filled_ellipse.h"
#include "paint/outline_stroke.h"
#include "paint/square_units.h"
#include "paint/stamp.h"
#include "paint/surface.h"

namespace {

struct Circle {
  int cx, cy, rx, ry;
};

// The symmetric points of an octant or quadrant point, a sign dropped where it is 0.
struct Symmetric {
  const Circle* circle;
  PointFunction fn;
};

// Skipping zero offsets keeps a point on an axis from being drawn twice: (5, 0) gives two points,
// (3, 4) gives four.
void mirrored(const Circle& c, PointFunction fn, int x, int y) {
  fn(c.cx + x, c.cy + y);
  if (x) fn(c.cx - x, c.cy + y);
  if (y) fn(c.cx + x, c.cy - y);
  if (x && y) fn(c.cx - x, c.cy - y);
}

bool octantPoints(void* context, int x, int y) {
  const Symmetric& s = *static_cast<const Symmetric*>(context);
  mirrored(*s.circle, s.fn, x, y);
  // On the diagonal the swapped point would repeat the same four.
  if (x != y) mirrored(*s.circle, s.fn, y, x);
  return !userAbort();
}

bool quadrantPoints(void* context, int x, int y) {
  const Symmetric& s = *static_cast<const Symmetric*>(context);
  mirrored(*s.circle, s.fn, x, y);
  return !userAbort();
}

bool traceCircle(const void* figure, PointFunction fn) {
  const Circle& c = *static_cast<const Circle*>(figure);
  Symmetric s{&c, fn};
  if (c.rx == c.ry) return circleOctant(c.rx, PointSink{octantPoints, &s});
  return quarterEllipse(c.rx, c.ry, PointSink{quadrantPoints, &s});
}

bool traceEllipsePoints(const void* figure, PointFunction fn) {
  return traceEllipse(*static_cast<const EllipsePoints*>(figure), fn);
}

}  // namespace

void drawRectOutline(const Rect& r) {
  const int right = r.x + r.w - 1, bottom = r.y + r.h - 1;
  const Point corners[4] = {{int16_t(right), r.y}, {int16_t(right), int16_t(bottom)},
                            {r.x, int16_t(bottom)}, {r.x, r.y}};
  drawPolygon(corners, 4);
}

void drawCircle(int cx, int cy, int radius) {
  const int ry = verticalFor(radius);
  // These strokes take the ellipse trace, since traceCircle jumps between mirrored points instead
  // of following the outline.
  if (strokeNeedsCount() || lineRoutine == LINE_SWEEPER) {
    drawEllipse(axisEllipse(cx, cy, radius, ry));
    return;
  }
  const Circle c{cx, cy, radius, ry};
  strokeOutline(traceCircle, &c, true);
}

void drawEllipse(const EllipsePoints& e) { strokeOutline(traceEllipsePoints, &e, true); }

void drawPolygon(const Point* points, int n) {
  if (n <= 0) return;
  // Starting from the last point draws the closing edge first; a single point becomes a line onto
  // itself.
  Point from = points[n - 1];
  for (int i = 0; i < n; ++i) {
    if (!drawLine(from.x, from.y, points[i].x, points[i].y)) return;
    from = points[i];
  }
}
