#include "paint/pixel_path.h"

#include <algorithm>
#include <cstdlib>

#include "paint/surface.h"

namespace {

int chebyshev(Point a, Point b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

bool same(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// The walker line's points between two pixels, the ends left out.
PixelPath* gapPath = nullptr;
Point gapEnd;
void gapPoint(int x, int y) {
  const Point p{int16_t(x), int16_t(y)};
  if (!same(p, gapEnd)) gapPath->add(p, false);
}

}  // namespace

int64_t nearestQuotient(int64_t n, int64_t d) {
  if (n >= 0) return (2 * n + d - 1) / (2 * d);
  return -((-2 * n + d - 1) / (2 * d));
}

void PixelPath::send(Point p) {
  sent = p;
  if (stopped) return;
  fn(p.x, p.y);
  stopped = poll && userAbort();
}

void PixelPath::push(Point p, bool keep) {
  if (!holding) {
    held = p, heldKept = keep, holding = true;
    return;
  }
  // The held pixel is the corner of an L when the pixels on both sides touch.
  if (!(chebyshev(sent, p) == 1 && !heldKept)) send(held);
  held = p, heldKept = keep;
}

void PixelPath::add(Point p, bool keep) {
  if (!started) {
    started = true;
    send(p);
    return;
  }
  const Point last = holding ? held : sent;
  if (same(p, last)) {
    if (holding && keep) heldKept = true;
    return;
  }
  if (chebyshev(p, last) > 1) {
    gapPath = this, gapEnd = p;
    if (!walkLine(last.x, last.y, p.x, p.y, gapPoint)) stopped = true;
  }
  push(p, keep);
}

bool PixelPath::finish() {
  if (holding) send(held);
  holding = false;
  return !stopped;
}
