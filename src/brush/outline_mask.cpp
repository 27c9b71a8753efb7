/*
 * Rasterises a polygon into a newly allocated one-plane raster through scanPolygon, whose span
 * callback takes no context argument and so finds its target in a file-level pointer.
 */
#include "brush/outline_mask.h"

#include <cstddef>
#include <vector>

#include "paint/polygon_fill.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

namespace {

Raster* filling = nullptr;  // the mask the scan's spans go to

void setSpan(int x1, int x2, int y) {
  if (pixelLayout.chunky256) {
    spanFill1(*filling, x1, x2, y, 0xFFFF);
    return;
  }
  spanFill(*filling, x1, x2, y, colourPattern[pixelLayout.colourCount - 1]);
}

}  // namespace

int outlineMask(const Point* points, int n, const Rect& box, Raster& mask) {
  if (rasterAllocate(mask, 1, box.w, box.h, false, true, true) != 0) return 1;
  rasterZero(mask);
  std::vector<Point> moved(static_cast<size_t>(n));
  // Page coordinates become mask coordinates: with box.x = 100, x = 103 lands in column 3.
  for (int i = 0; i < n; ++i) moved[size_t(i)] = Point{int16_t(points[i].x - box.x), int16_t(points[i].y - box.y)};
  filling = &mask;
  scanPolygon(moved.data(), n, setSpan);
  filling = nullptr;
  return 0;
}
