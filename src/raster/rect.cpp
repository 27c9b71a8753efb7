/*
 * Does rectangle arithmetic on a corner with a width and height kept in 16 bits, where x + w and y
 * + h lie just outside. Inclusive corners go through rectFromCorners, which orders them and adds 1
 * to each extent, so 3 and 7 give width 5. A bound is accumulated by starting from rectClear and
 * growing through rectUnion. Callers keep values within 16 bits, since rectSet narrows without
 * checking.
 */
#include "raster/rect.h"

#include <algorithm>

Rect* rectSet(Rect* r, int x, int y, int w, int h) {
  r->x = int16_t(x);
  r->y = int16_t(y);
  r->w = int16_t(w);
  r->h = int16_t(h);
  return r;
}

Rect* rectFromCorners(Rect* r, int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  return rectSet(r, left, top, std::max(x1, x2) - left + 1, std::max(y1, y2) - top + 1);
}

bool rectContainsPoint(const Rect& r, int px, int py) {
  return r.x <= px && px < r.x + r.w && r.y <= py && py < r.y + r.h;
}

bool pointInRect(const Point& point, const Rect& r) { return rectContainsPoint(r, point.x, point.y); }

bool rectContainsRect(const Rect& outer, const Rect& inner) {
  return rectContainsPoint(outer, inner.x, inner.y) &&
         rectContainsPoint(outer, rectRight(inner), rectBottom(inner));
}

bool rectIntersect(Rect* out, const Rect& a, const Rect* b) {
  // A null b means no clipping: a passes through and the result is true even when a is empty.
  if (!b) {
    *out = a;
    return true;
  }
  const int left = std::max(a.x, b->x);
  const int top = std::max(a.y, b->y);
  const int right = std::min(a.x + a.w, b->x + b->w);
  const int bottom = std::min(a.y + a.h, b->y + b->h);
  if (a.w == 0 || a.h == 0 || b->w == 0 || b->h == 0 || right <= left || bottom <= top) {
    rectSet(out, 0, 0, 0, 0);
    return false;
  }
  rectSet(out, left, top, right - left, bottom - top);
  return true;
}

void rectUnion(Rect* acc, const Rect& r) {
  if (acc->w == 0) {
    *acc = r;
    return;
  }
  rectFromCorners(acc, std::min(acc->x, r.x), std::min(acc->y, r.y),
                  std::max(rectRight(*acc), rectRight(r)), std::max(rectBottom(*acc), rectBottom(r)));
}

// Moves r without resizing it: inside 0..99, x = 90 with w = 20 becomes 80. An r wider than within
// ends flush right and sticks out on the left.
void rectConfine(Rect* r, const Rect& within) {
  r->x = std::max(r->x, within.x);
  r->y = std::max(r->y, within.y);
  if (r->x + r->w > within.x + within.w) r->x = int16_t(within.x + within.w - r->w);
  if (r->y + r->h > within.y + within.h) r->y = int16_t(within.y + within.h - r->h);
}

void rectInset(Rect* r, int dx, int dy) {
  rectSet(r, r->x + dx, r->y + dy, r->w - 2 * dx, r->h - 2 * dy);
}

bool rectNonEmpty(const Rect* r) { return r && r->w != 0 && r->h != 0; }

void rectClear(Rect* r) { r->w = 0; }

void rectBoundPoints(Rect* r, const PointLink* first, int count) {
  if (!first || count <= 0) {
    rectSet(r, 0, 0, 0, 0);
    return;
  }
  int left = first->x, right = first->x, top = first->y, bottom = first->y;
  for (const PointLink* p = first; p && count > 0; p = p->next, --count) {
    left = std::min<int>(left, p->x);
    right = std::max<int>(right, p->x);
    top = std::min<int>(top, p->y);
    bottom = std::max<int>(bottom, p->y);
  }
  rectFromCorners(r, left, top, right, bottom);
}

// The four rectangles wind around r like a pinwheel, above, right, below and left, so they cover
// its surroundings without overlapping. For r = (10, 20, 30, 40) the first is (10, -25000, 25000,
// 25020).
void rectComplement(Rect out[4], const Rect& r) {
  // The right and bottom edges of r must not exceed 7767, since their sums with 25000 have to fit
  // in 16 bits.
  constexpr int far = 25000;
  rectSet(&out[0], r.x, -far, far, r.y + far);
  rectSet(&out[1], r.x + r.w, r.y, far, far);
  rectSet(&out[2], -far, r.y + r.h, r.x + r.w + far, far);
  rectSet(&out[3], -far, -far, r.x + far, r.y + r.h + far);
}
