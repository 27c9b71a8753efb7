#include "brush/brush_pixels.h"

#include "brush/custom_brush.h"
#include "brush/grid_transforms.h"
#include <optional>

#include "paint/pixel_rows.h"
#include "paint/surface.h"

namespace {

void readBlock(Raster& r, const Rect& b, PixelGrid& g) {
  g.resize(b.w, b.h);
  readPixelBlock(r, b.x, b.y, b.w, b.h, g.px.data(), b.w);
}

}  // namespace

int scaleBlit(Raster& src, const Rect& sr, Raster& dst, const Rect& dr) {
  if (dr.w <= 0 || dr.h <= 0 || sr.w <= 0 || sr.h <= 0) return 0;
  PixelGrid from, to;
  readBlock(src, sr, from);
  to.resize(dr.w, dr.h);
  scaleGrid(from, to);
  writePixelBlock(dst, dr.x, dr.y, dr.w, dr.h, to.px.data(), to.w, nullptr, 0);
  return 0;
}

void brushGrid(PixelGrid& g) { gridFromRaster(theCustomBrush().image, g); }

void baseGrid(PixelGrid& g) {
  const BrushBase& base = customBrush.base;
  readBlock(customBrush.base.image, Rect{0, 0, base.w, base.h}, g);
}

int brushFromGrid(const PixelGrid& g) {
  if (fitBrushRaster(g.w, g.h) != 0) return 1;
  gridToRaster(g, theCustomBrush().image);
  return rebuildBrushMask();
}

int baseFromGrid(const PixelGrid& g) {
  BrushBase& base = customBrush.base;
  Raster image;
  if (rasterAllocate(image, pixelLayout.planeCount, g.w, g.h, false, true, false) != 0) return 1;
  gridToRaster(g, image);
  rasterMove(image, base.image);
  base.w = int16_t(g.w);
  base.h = int16_t(g.h);
  return rebuildBaseMask();
}

int brushScaledFromBase(int w, int h) {
  constexpr int kBusyArea = 2500;
  std::optional<BusyPointer> busy;
  if (w * h > kBusyArea) busy.emplace();
  const BrushBase& base = customBrush.base;
  if (fitBrushRaster(w, h) != 0) return 1;
  scaleBlit(customBrush.base.image, Rect{0, 0, base.w, base.h}, theCustomBrush().image,
            Rect{0, 0, int16_t(w), int16_t(h)});
  return rebuildBrushMask();
}
