#include "brush/outline_mask.h"

#include <algorithm>
#include <vector>

#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

namespace {

struct Edge {
  int top;     // first scan line
  int bottom;  // the scan line it ends before
  int32_t slope;  // 16.16 x per scan line
  int32_t x;      // 16.16, advanced before each scan line it crosses
};

// Non-horizontal edges from their upper end, kept in the order of their first scan line.
std::vector<Edge> edgeTable(const Point* p, int n, const Rect& box) {
  std::vector<Edge> edges;
  for (int i = 0; i < n; ++i) {
    Point a = p[i], b = p[(i + 1) % n];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    Edge e;
    e.top = a.y - box.y;
    e.bottom = b.y - box.y;
    e.slope = int32_t((int64_t(b.x - a.x) << 16) / (b.y - a.y));
    e.x = (int32_t(a.x - box.x) << 16) - e.slope / 2 + 0x8000;
    edges.insert(std::upper_bound(edges.begin(), edges.end(), e,
                                  [](const Edge& l, const Edge& r) { return l.top < r.top; }),
                 e);
  }
  return edges;
}

void setSpan(Raster& mask, int x1, int x2, int y) {
  if (x1 > x2) return;
  if (pixelLayout.chunky256) {
    spanFill1(mask, x1, x2, y, 0xFFFF);
    return;
  }
  spanFill(mask, x1, x2, y, colourPattern[pixelLayout.colourCount - 1]);
}

// The edges crossing scan line y, sorted by x after each is advanced to it.
void advance(std::vector<Edge>& active, int y) {
  for (size_t i = 0; i < active.size();) {
    if (active[i].bottom <= y) {
      active.erase(active.begin() + std::ptrdiff_t(i));
      continue;
    }
    active[i].x += active[i].slope;
    for (size_t k = i; k > 0 && active[k - 1].x > active[k].x; --k) std::swap(active[k - 1], active[k]);
    ++i;
  }
}

}  // namespace

int outlineMask(const Point* points, int n, const Rect& box, Raster& mask) {
  if (rasterAllocate(mask, 1, box.w, box.h, false, true, true) != 0) return 1;
  rasterZero(mask);
  const std::vector<Edge> edges = edgeTable(points, n, box);
  if (edges.size() < 2) return 0;
  std::vector<Edge> active;
  size_t next = 0;
  for (int y = edges[0].top;; ++y) {
    while (next < edges.size() && edges[next].top <= y) active.push_back(edges[next++]);
    advance(active, y);
    if (active.empty()) break;
    for (size_t i = 0; i + 1 < active.size(); i += 2) setSpan(mask, active[i].x >> 16, (active[i + 1].x >> 16) - 1, y);
  }
  return 0;
}
