/*
 * Moves pixels between the custom brush, its base copy and byte grids, where the resampling is
 * done. Writing a grid back also remakes the mask from the transparent colour, so image and mask
 * stay in step. Handles are left alone here; callers set them after a change of size.
 */
#include "brush/brush_pixels.h"

#include <optional>

#include "brush/custom_brush.h"
#include "brush/grid_transforms.h"
#include "paint/surface.h"

int scaleBlit(Raster& src, const Rect& sr, Raster& dst, const Rect& dr) {
  if (dr.w <= 0 || dr.h <= 0 || sr.w <= 0 || sr.h <= 0) return 0;
  PixelGrid from, to;
  gridFromBlock(src, sr, from);
  to.resize(dr.w, dr.h);
  scaleGrid(from, to);
  gridToBlock(to, dst, dr.x, dr.y);
  return 0;
}

void brushGrid(PixelGrid& g) { gridFromRaster(theCustomBrush().image, g); }

void baseGrid(PixelGrid& g) {
  const BrushBase& base = customBrush.base;
  gridFromBlock(customBrush.base.image, Rect{0, 0, base.w, base.h}, g);
}

int brushFromGrid(const PixelGrid& g) {
  if (fitBrushRaster(g.w, g.h) != 0) return 1;
  Brush& b = theCustomBrush();
  gridToRaster(g, b.image);
  // Uses the brush's present transparent colour, so the grid must already have its background in
  // that colour.
  gridMaskNotColour(g, b.transparentColour, customBrush.mask);
  return 0;
}

int baseFromGrid(const PixelGrid& g) {
  BrushBase& base = customBrush.base;
  // Both new rasters are made before the base copy is touched, so a failure leaves the old one
  // whole.
  Raster image, mask;
  if (rasterAllocate(image, pixelLayout.planeCount, g.w, g.h, false, true, false) != 0) return 1;
  if (rasterAllocate(mask, 1, g.w, g.h, false, true, true) != 0) {
    rasterFree(&image);
    return 1;
  }
  gridToRaster(g, image);
  gridMaskNotColour(g, base.transparentColour, mask);
  rasterMove(image, base.image);
  rasterMove(mask, base.mask);
  base.w = int16_t(g.w);
  base.h = int16_t(g.h);
  return 0;
}

int brushScaledFromBase(int w, int h) {
  constexpr int kBusyArea = 2500;
  std::optional<BusyPointer> busy;
  // 50 x 50 is exactly 2500 and shows no busy pointer; 51 x 50 does.
  if (w * h > kBusyArea) busy.emplace();
  if (fitBrushRaster(w, h) != 0) return 1;
  const BrushBase& base = customBrush.base;
  scaleBlit(customBrush.base.image, Rect{0, 0, base.w, base.h}, theCustomBrush().image,
            Rect{0, 0, int16_t(w), int16_t(h)});
  return rebuildBrushMask();
}
