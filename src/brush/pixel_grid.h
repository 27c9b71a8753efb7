// A raster's pixels as one byte (the colour index) each in host memory, row after row. The
// brush transforms resample, turn and shear on grids and write the result back in one
// pass, whatever the pixel layout of the raster.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "raster/raster.h"
#include "raster/rect.h"

struct PixelGrid {
  int w = 0;
  int h = 0;
  std::vector<uint8_t> px;

  void resize(int width, int height) {
    w = width;
    h = height;
    px.resize(size_t(w) * size_t(h));
  }
  void fill(uint8_t c) { std::memset(px.data(), c, px.size()); }
  uint8_t* row(int y) { return px.data() + size_t(y) * size_t(w); }
  const uint8_t* row(int y) const { return px.data() + size_t(y) * size_t(w); }
  uint8_t at(int x, int y) const { return row(y)[x]; }
};

// A block of the raster into the grid (sized to it), and the grid into the raster at (x, y).
void gridFromBlock(Raster& r, const Rect& block, PixelGrid& g);
void gridToBlock(const PixelGrid& g, Raster& r, int x, int y);
// The whole raster, and the grid into its top-left corner.
inline void gridFromRaster(Raster& r, PixelGrid& g) { gridFromBlock(r, Rect{0, 0, r.bounds.w, r.bounds.h}, g); }
inline void gridToRaster(const PixelGrid& g, Raster& r) { gridToBlock(g, r, 0, 0); }
// A one-plane mask raster of the grid's size (mask form: one bit a pixel in the 8-bit
// layout, the plane's own pixels otherwise) set where the grid differs from `transparent`.
void gridMaskNotColour(const PixelGrid& g, uint8_t transparent, Raster& mask);
