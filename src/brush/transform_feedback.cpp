#include "brush/transform_feedback.h"

#include "paint/line_routines.h"

void complementFrame(const Rect& r) {
  if (!rectNonEmpty(&r)) return;
  const int left = r.x, top = r.y, right = r.x + r.w - 1, bottom = r.y + r.h - 1;
  // A band leaves its first point out: a frame one pixel thin starts just outside it.
  if (r.h == 1) {
    rubberLine(left - 1, top, right, top);  // complementPoint's band, longer
    return;
  }
  if (r.w == 1) {
    rubberLine(left, top - 1, left, bottom);
    return;
  }
  const Point corners[] = {{int16_t(left), int16_t(top)},
                           {int16_t(right), int16_t(top)},
                           {int16_t(right), int16_t(bottom)},
                           {int16_t(left), int16_t(bottom)}};
  complementLoop(corners, 4);
}

void complementLoop(const Point* points, int n) {
  for (int i = 0; i < n; ++i) {
    const Point a = points[i], b = points[(i + 1) % n];
    rubberLine(a.x, a.y, b.x, b.y);
  }
}

// A band from the pixel beside: the point alone.
void complementPoint(int x, int y) { rubberLine(x - 1, y, x, y); }
