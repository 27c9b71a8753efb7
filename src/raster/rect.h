// Rectangles of the page and the screen: signed 16-bit position and size, w or h of 0
// meaning empty. Right edge x + w - 1, bottom edge y + h - 1.
#pragma once

#include <cstdint>

struct Rect {
  int16_t x = 0;
  int16_t y = 0;
  int16_t w = 0;
  int16_t h = 0;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
  int16_t x = 0;
  int16_t y = 0;
};

// A node of a linked list of points (polygon vertices and the like).
struct PointLink {
  int16_t x = 0;
  int16_t y = 0;
  const PointLink* next = nullptr;
};

Rect* rectSet(Rect* r, int x, int y, int w, int h);
Rect* rectFromCorners(Rect* r, int x1, int y1, int x2, int y2);
bool rectContainsPoint(const Rect& r, int px, int py);
bool pointInRect(const Point& point, const Rect& r);
bool rectContainsRect(const Rect& outer, const Rect& inner);
// out = a ∩ b; b null copies a and answers true; an empty result zeroes out, answers false.
bool rectIntersect(Rect* out, const Rect& a, const Rect* b);
void rectUnion(Rect* acc, const Rect& r);
void rectConfine(Rect* r, const Rect& within);
void rectInset(Rect* r, int dx, int dy);
bool rectNonEmpty(const Rect* r);
void rectClear(Rect* r);
inline int rectLeft(const Rect& r) { return r.x; }
inline int rectRight(const Rect& r) { return r.x + r.w - 1; }
inline int rectTop(const Rect& r) { return r.y; }
inline int rectBottom(const Rect& r) { return r.y + r.h - 1; }
// Bounding box of `count` points of the list starting at `first`.
void rectBoundPoints(Rect* r, const PointLink* first, int count);
// The four rectangles that together cover everything outside r.
void rectComplement(Rect out[4], const Rect& r);
