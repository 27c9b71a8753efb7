#include "brush/transform_feedback.h"

#include "paint/line_routines.h"
#include "paint/paint_mode.h"
#include "paint/surface.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"

namespace {

// Complement mode and exclusive-or plots for the life of the guard.
struct Complement {
  Complement() : modes(paintModes) {
    paintModes.mode = MODE_COMPLEMENT;
    paintModes.eraseDepth = 0;
    if (plotTarget) {
      saved = *plotTarget;
      plotTarget->mode = PLOT_XOR;
    }
  }
  Complement(const Complement&) = delete;
  Complement& operator=(const Complement&) = delete;
  ~Complement() {
    paintModes = modes;
    if (plotTarget) *plotTarget = saved;
  }
  PaintModeState modes;
  PlotTarget saved;
};

void plotComplement(int x, int y) {
  if (!plotTarget || !rectContainsPoint(surface.visible, x, y)) return;
  const int sx = x + surface.offsetX, sy = y + surface.offsetY;
  if (rasterAdapterHooks.pointerHide) rasterAdapterHooks.pointerHide(Rect{int16_t(sx), int16_t(sy), 1, 1});
  plotTarget->raster = &surfaceRaster();
  plotTarget->colour = complementColour();
  plot(sx, sy);
  if (rasterAdapterHooks.pointerShow) rasterAdapterHooks.pointerShow();
}

}  // namespace

void complementLine(int x0, int y0, int x1, int y1) {
  const Complement on;
  thinLine(x0, y0, x1, y1);
  // Plotted twice, the first point is left as it was.
  plotComplement(x0, y0);
}

void complementPoint(int x, int y) {
  const Complement on;
  plotComplement(x, y);
}

void complementFrame(const Rect& r) {
  if (!rectNonEmpty(&r)) return;
  const int left = r.x, top = r.y, right = r.x + r.w - 1, bottom = r.y + r.h - 1;
  if (r.w == 1 || r.h == 1) {
    complementLine(right, bottom, left, top);
    complementPoint(right, bottom);
    return;
  }
  complementLine(left, top, right, top);
  complementLine(right, top, right, bottom);
  complementLine(right, bottom, left, bottom);
  complementLine(left, bottom, left, top);
}
