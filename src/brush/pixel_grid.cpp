#include "brush/pixel_grid.h"

#include "paint/pixel_rows.h"

void gridFromRaster(Raster& r, PixelGrid& g) {
  g.resize(r.bounds.w, r.bounds.h);
  readPixelBlock(r, 0, 0, g.w, g.h, g.px.data(), g.w);
}

void gridToRaster(const PixelGrid& g, Raster& r) {
  writePixelBlock(r, 0, 0, g.w, g.h, g.px.data(), g.w, nullptr, 0);
}
