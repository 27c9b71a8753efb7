// Block copies between rasters. All of them are safe when source and destination are the
// same raster and the blocks overlap.
#pragma once

#include "raster/raster.h"

// Any bit alignment; pixels beside the destination block are kept. Answers 0.
int rasterCopy(Raster& src, int sx, int sy, Raster& dst, int dx, int dy, int w, int h);
// Whole bytes from byte sx / pixelsPerByte to byte (sx + w - 1) / pixelsPerByte; with
// swap the bytes are exchanged. For blocks at the same pixel-in-byte position.
int rasterCopyAligned(Raster& src, int sx, int sy, Raster& dst, int dx, int dy, int w, int h,
                      bool swap);
// The same, after reducing w and h so the block ends inside dst's bounds.
int rasterCopyAlignedClipped(Raster& src, int sx, int sy, Raster& dst, int dx, int dy, int w,
                             int h, bool swap);

// The second pair moved through the same mask by rasterCopyMasked(withSecond) in plane 0
// (the fixed background and its destination).
struct MaskedSecondPair {
  Raster* src = nullptr;
  Raster* dst = nullptr;
};
extern MaskedSecondPair maskedSecondPair;
// Only pixels whose mask bits are set; the mask is one plane in source coordinates (mask
// form in the 8-bit layout, the plane's own format otherwise).
int rasterCopyMasked(Raster& src, int sx, int sy, Raster& mask, Raster& dst, int dx, int dy,
                     int w, int h, bool withSecond);
// dst pixel (i, dstRow + k) = src pixel (i * step, srcRow + k * step).
void rasterCopyReduced(Raster& src, Raster& dst, int columns, int srcRow, int dstRow, int rows,
                       int step);
