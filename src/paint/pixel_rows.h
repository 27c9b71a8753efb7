// Blocks of raster pixels as one byte (the colour index) a pixel, in every pixel layout:
// the painting modes and effects that work on colours rather than on bit planes read a
// block this way, change the bytes and write them back where a mask allows.
#pragma once

#include <cstdint>

#include "raster/raster.h"

// Bit i (most significant first) of a mask row is pixel i of the block.
inline bool bitSet(const uint8_t* bits, int i) { return (bits[i >> 3] >> (7 - (i & 7))) & 1; }
inline int bitBytes(int w) { return (w + 7) >> 3; }

// The w x h block at (x, y) into out, rows `stride` bytes apart. Plane by plane, so that
// a planar screen selects each plane once for the whole block.
void readPixelBlock(Raster& r, int x, int y, int w, int h, uint8_t* out, int stride);
// Writes the pixels of the block whose mask bits are set (rows of `bitStride` bytes; bits
// null: every pixel). A pixel's bits beyond the raster's planes are ignored.
void writePixelBlock(Raster& r, int x, int y, int w, int h, const uint8_t* in, int stride, const uint8_t* bits,
                     int bitStride);

inline void readPixels(Raster& r, int x, int y, int w, uint8_t* out) { readPixelBlock(r, x, y, w, 1, out, w); }
inline void writePixels(Raster& r, int x, int y, int w, const uint8_t* in, const uint8_t* bits) {
  writePixelBlock(r, x, y, w, 1, in, w, bits, bitBytes(w));
}
