/*
 * Converts a page point into screen positions and inverts pixels there, once for the normal view
 * and once for the magnified one. Both paths end in invertIn, which clips to the view and hides
 * the pointer around the drawing. Nothing is remembered between calls, so erasing needs the same
 * point, view layout and complement colour as drawing.
 */
#include "paint/view_crosshair.h"

#include "input/input_events.h"
#include "paint/page_view.h"
#include "paint/paint_mode.h"
#include "paint/surface.h"
#include "paint/view_window.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"

namespace {

// Straight on the screen: the marker is no change of the picture.
void invertIn(const Rect& r, const Rect& clip) {
  Rect c;
  if (!rectIntersect(&c, r, &clip)) return;
  Raster& screen = surfaceRaster();
  if (rasterAdapterHooks.pointerHide) rasterAdapterHooks.pointerHide(c);
  for (int y = c.y; y < c.y + c.h; ++y) spanXor(screen, c.x, c.x + c.w - 1, y, colourPattern[complementColour()]);
  if (rasterAdapterHooks.pointerShow) rasterAdapterHooks.pointerShow();
}

// The shape's inverting pixels, row by row in runs, inside the normal view.
void normalCrosshair(int x, int y) {
  const PointerShape& shape = pointerShapeOf(POINTER_CROSS);
  if (!shape.xorMask) return;
  const int left = x + surface.offsetX - shape.hotX, top = y + surface.offsetY - shape.hotY;
  for (int row = 0; row < shape.height; ++row) {
    const uint16_t bits = shape.xorMask[row];
    for (int i = 0; i < shape.width;) {
      // Bit 15 is the leftmost column. Bits 0x7000 give one run with start 1 and i ending at 4,
      // three pixels wide.
      if (!(bits & (0x8000 >> i))) {
        ++i;
        continue;
      }
      const int start = i;
      while (i < shape.width && (bits & (0x8000 >> i))) ++i;
      invertIn(Rect{int16_t(left + start), int16_t(top + row), int16_t(i - start), 1}, surface.view);
    }
  }
}

void magnifiedBars(int x, int y) {
  const PageViewLayout& v = pageView;
  if (!v.magnifierActive) return;
  const Point p = pictureFromWindow(Point{int16_t(x), int16_t(y)});
  const Rect& m = v.magnified;
  const int f = v.magFactor;
  // With m.x 200, v.mx 50, f 4 and p.x 53, column is 212.
  const int column = m.x + (p.x - v.mx) * f, row = m.y + (p.y - v.my) * f;
  if (column >= m.x && column < m.x + m.w) invertIn(Rect{int16_t(column), m.y, int16_t(f), m.h}, m);
  // Where the bars cross, pixels are inverted twice and keep their colours.
  if (row >= m.y && row < m.y + m.h) invertIn(Rect{m.x, int16_t(row), m.w, int16_t(f)}, m);
}

}  // namespace

void viewCrosshair(int x, int y) {
  normalCrosshair(x, y);
  magnifiedBars(x, y);
}
