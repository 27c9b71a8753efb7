#include "paint/span_fill.h"

#include <algorithm>

#include "paint/paint_mode.h"
#include "paint/surface.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"

void fillSpan(int x1, int x2, int y) {
  const Rect& clip = surface.visible;
  if (y < clip.y || y >= clip.y + clip.h) return;
  x1 = std::max<int>(x1, clip.x);
  x2 = std::min<int>(x2, clip.x + clip.w - 1);
  if (x2 < x1) return;
  const int sx = x1 + surface.offsetX, sy = y + surface.offsetY;
  const RasterAdapterHooks& h = rasterAdapterHooks;
  if (h.pointerHide) h.pointerHide(Rect{int16_t(sx), int16_t(sy), int16_t(x2 - x1 + 1), 1});
  spanFill(surfaceRaster(), sx, x2 + surface.offsetX, sy, colourPattern[plotColour() & 0xFF]);
  if (h.pointerShow) h.pointerShow();
}
