// The pixel work of the brush transforms, on grids of one byte a pixel: nearest-neighbour
// resampling, flips, the quarter turn, shears and the turn by any angle. Nothing here
// allocates emulated memory or looks at the program's state.
#pragma once

#include <cstdint>

#include "brush/pixel_grid.h"

// Asked between columns (or rows) of long work: true stops it.
using StopTest = bool (*)();

// dst (sized by the caller) from src: destination column k takes source column
// floor(k * src.w / dst.w), row k source row floor(k * src.h / dst.h).
void scaleGrid(const PixelGrid& src, PixelGrid& dst);

void flipColumns(PixelGrid& g);  // column i and column w - 1 - i change places
void flipRows(PixelGrid& g);
// Clockwise: destination pixel (h - 1 - y, x) is source pixel (x, y). False when stop
// answered true (dst then holds a part of the turn).
bool turnClockwise(const PixelGrid& src, PixelGrid& dst, StopTest stop);

// Rows (or, vertical, columns) moved along by a total of d pixels, one pixel further each
// time an accumulator started at half the height passes the height: the first row stays,
// the last follows d. The grid widens (heightens) by |d|; uncovered pixels are transparent.
void shearGrid(const PixelGrid& src, int d, bool vertical, uint8_t transparent, PixelGrid& dst);

// A direction as a 16.16 cosine and sine.
struct Turn {
  int32_t cos = 0x10000;
  int32_t sin = 0;
};
// The turned box of w x h: w|cos| + h|sin| by w|sin| + h|cos|, rounded, at least 1 x 1.
void turnedSize(int w, int h, const Turn& t, int* outW, int* outH);
// src turned by the forward map (x, y) -> (x cos - y sin, x sin + y cos), y downwards, into
// dst (sized by the caller from turnedSize): every destination pixel takes the source
// pixel nearest to where its centre comes from, about the centres of both boxes, or the
// transparent colour when that lies outside. A quarter turn is exact. False when stop
// answered true between rows.
bool turnGrid(const PixelGrid& src, const Turn& t, uint8_t transparent, PixelGrid& dst, StopTest stop);
