// Pixels, spans, columns, lines and whole-raster fills. Colours are indices below
// colourCount; a pattern is one fill word per plane, normally colourPattern[c].
// Coordinates are rows from the raster's top and must lie inside it (callers clip).
#pragma once

#include <cstdint>

#include "raster/raster.h"

enum : uint16_t { PLOT_XOR = 1, PLOT_REPLACE = 2 };

struct PlotTarget {
  Raster* raster = nullptr;
  uint16_t mode = PLOT_REPLACE;  // PLOT_XOR complements, anything else replaces
  uint16_t colour = 0;
};
// The current single-pixel drawing port (line and curve feedback).
extern PlotTarget* plotTarget;

uint16_t getPixel(Raster& r, int x, int y);
void setPixel(Raster& r, int x, int y, int c);
void plot(int x, int y);
// plot on every point of a Bresenham line, the pointer kept off it.
void xorLine(int x1, int y1, int x2, int y2);

void spanFill(Raster& r, int x1, int x2, int y, const uint16_t* patterns);
void spanXor(Raster& r, int x1, int x2, int y, const uint16_t* patterns);
// Plane 0 at one bit per pixel whatever the layout (1-bit work rasters).
void spanFill1(Raster& r, int x1, int x2, int y, uint16_t word);
void columnFill(Raster& r, int x, int y1, int y2, const uint16_t* patterns);
void columnXor(Raster& r, int x, int y1, int y2, const uint16_t* patterns);

// With fillPageFile, a page living on disk has its whole file filled first.
void rasterFill(Raster& r, int c, bool fillPageFile = false);
void rasterStipple(Raster& r, bool on);
inline void rasterZero(Raster& r) { rasterStipple(r, false); }
