#include "paint/view_window.h"

#include <algorithm>

#include "page/page_document.h"
#include "page/page_window.h"
#include "paint/surface.h"
#include "raster/pixel_layout.h"

namespace {

int roundDown(int v, int unit) { return v - v % unit; }
int roundUp(int v, int unit) { return roundDown(v + unit - 1, unit); }

// One axis: the window [start, start + size) of a picture `length` long, to hold
// [s, s + n).
int axisOrigin(int start, int size, int length, int s, int n) {
  n = std::min(n, size);
  if (s >= start && s + n <= start + size) return start;
  const int origin = s < start ? s + n - size : s;
  return std::clamp(origin, 0, std::max(0, length - size));
}

}  // namespace

Point viewWindowOrigin(const Rect& window, int pictureW, int pictureH, const Rect& shown, int word) {
  const int y = axisOrigin(window.y, window.h, pictureH, shown.y, shown.h);
  int x = axisOrigin(window.x, window.w, pictureW, shown.x, shown.w);
  if (x != window.x) {
    // Rounded towards the shown part, never past its left edge.
    const int limit = roundDown(std::max(0, pictureW - window.w), word);
    x = x < window.x ? std::min(roundUp(x, word), roundDown(shown.x, word)) : roundDown(x, word);
    x = std::min(x, limit);
  }
  return Point{int16_t(x), int16_t(y)};
}

void viewWindowFollow(const Rect& shown) {
  if (!picture.pageOnDisk || !rectNonEmpty(&shown)) return;
  const Rect& window = picture.pageWindow;
  const Point to = viewWindowOrigin(window, picture.pictureWidth, picture.pictureHeight, shown,
                                    pixelLayout.pixelsPerWord);
  if (to.x == window.x && to.y == window.y) return;
  // What the screen shows belongs to the window it was painted over.
  commit(false);
  pageFileWindowMove(to.x, to.y);
}

Point windowFromPicture(Point p) {
  const Rect& w = picture.pageWindow;
  return Point{int16_t(p.x - w.x), int16_t(p.y - w.y)};
}

Point pictureFromWindow(Point p) {
  const Rect& w = picture.pageWindow;
  return Point{int16_t(p.x + w.x), int16_t(p.y + w.y)};
}
