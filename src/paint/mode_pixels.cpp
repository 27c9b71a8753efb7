// The single-pixel brush of every mode.
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/colour_range.h"
#include "paint/fixed_background.h"
#include "paint/mode_routines.h"
#include "paint/paint_mode.h"
#include "paint/surface.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"

// The pointer stays hidden for this object's lifetime, so it must be built before the pixel is
// read or written.
SurfacePixel::SurfacePixel(int px, int py) : x(px + surface.offsetX), y(py + surface.offsetY) {
  if (rasterAdapterHooks.pointerHide) rasterAdapterHooks.pointerHide(Rect{int16_t(x), int16_t(y), 1, 1});
}

SurfacePixel::~SurfacePixel() {
  if (rasterAdapterHooks.pointerShow) rasterAdapterHooks.pointerShow();
}

void plotPixel(int x, int y) {
  if (!rectContainsPoint(surface.visible, x, y) || !plotTarget) return;
  if (erasing() && backgroundActive()) {
    SurfacePixel p(x, y);
    backgroundSpan(x, x, y);
    return;
  }
  const bool complement = paintModes.mode == MODE_COMPLEMENT && !erasing();
  // plot is given only the point, so the raster and colour are put into plotTarget beforehand.
  plotTarget->raster = &surfaceRaster();
  plotTarget->colour = complement ? complementColour() : plotColour();
  SurfacePixel p(x, y);
  plot(p.x, p.y);
}

void smearPixel(int x, int y) {
  if (!surface.permanent || erasing()) {
    plotPixel(x, y);
    return;
  }
  if (!rectContainsPoint(surface.visible, x, y)) return;
  StrokeState& s = brushes.stroke;
  SurfacePixel p(x, y);
  Raster& screen = surfaceRaster();
  const uint8_t c = uint8_t(getPixel(screen, p.x, p.y));
  // The pixel gets the colour found under the previous one, and its own colour is carried on.
  // Crossing colours 3, 5, 7 leaves 3, 3, 5, because the first stamp only picks up.
  if (!s.firstStamp) setPixel(screen, p.x, p.y, s.smearColour);
  s.firstStamp = false;
  s.smearColour = c;
}

void shadePixel(int x, int y) {
  if (!surface.permanent) {
    plotPixel(x, y);
    return;
  }
  if (!rectContainsPoint(surface.visible, x, y)) return;
  const ColourRange r = currentColourRange();
  SurfacePixel p(x, y);
  Raster& screen = surfaceRaster();
  // Over a fixed background only what was painted since is shaded.
  Raster* painted = liveForegroundMask();
  if (painted && !getPixel(*painted, p.x, p.y)) return;
  const int c = getPixel(screen, p.x, p.y);
  // The end tests keep a colour inside its range: with 16 to 31, 31 steps no further up and 16 no
  // further down. Colours outside the range stay as they are.
  if (!erasing() && c >= r.start && c < r.end) setPixel(screen, p.x, p.y, c + 1);
  if (erasing() && c > r.start && c <= r.end) setPixel(screen, p.x, p.y, c - 1);
}
