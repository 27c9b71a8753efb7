#include "paint/outline_stroke.h"

#include <algorithm>

#include "paint/line_routines.h"
#include "paint/paint_mode.h"
#include "paint/stamp.h"
#include "paint/surface.h"

namespace {

// The points' bounding box, kept while the outline is drawn.
struct Extent {
  int left, top, right, bottom;
  bool any = false;
};
Extent extent;
PointFunction inner = nullptr;

void tracked(int x, int y) {
  Extent& e = extent;
  if (!e.any) {
    e = Extent{x, y, x, y, true};
  } else {
    e.left = std::min(e.left, x), e.right = std::max(e.right, x);
    e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
  }
  inner(x, y);
}

bool traceWith(OutlineTrace trace, const void* figure, PointFunction fn) {
  inner = fn;
  return trace(figure, tracked);
}

}  // namespace

void strokeOutline(OutlineTrace trace, const void* figure, bool closed) {
  extent = Extent{};
  if (strokeNeedsCount()) {
    beginStroke();
    beginCount();
    const bool counted = traceWith(trace, figure, strokeStamp);
    endCount(closed);
    if (counted) traceWith(trace, figure, strokeStamp);
  } else if (lineRoutine == LINE_SWEEPER && !antiAliasInForce()) {
    // Outlines trace whole pixels; the anti-alias sweep wants points on its finer grid, so
    // anti-aliased outlines are stamped.
    sweepBegin();
    sweepEnd(traceWith(trace, figure, sweepPoint));
  } else {
    traceWith(trace, figure, strokeStamp);
  }
  if (!extent.any) return;
  Rect area = stampRect(extent.left, extent.top);
  rectUnion(&area, stampRect(extent.right, extent.bottom));
  damageNotify(area);
}
