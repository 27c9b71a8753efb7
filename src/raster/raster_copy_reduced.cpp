// The whole page shown reduced: every step-th pixel of every step-th row.
#include <algorithm>
#include <cstring>

#include "raster/raster_copy.h"
#include "raster/raster_rows.h"

void rasterCopyReduced(Raster& src, Raster& dst, int columns, int srcRow, int dstRow, int rows, int step) {
  if (columns <= 0 || rows <= 0 || step <= 0 || !rasterHasMemory(src) || !rasterHasMemory(dst)) return;
  PointerExclusion exclusion(dst, 0, dstRow, columns, rows);
  const int planes = std::min(src.planeCount, dst.planeCount);
  // The copy reaches the last sampled pixel, (columns - 1) * step, but no further than the row:
  // 100 columns at step 3 end on pixel 297, which is byte 37 at one bit per pixel, so 38 bytes.
  const int srcBytes = std::min<int>(src.rowBytes, ((columns - 1) * step >> pixelLayout.log2PixelsPerByte) + 1);
  const int dstBytes = ((columns - 1) >> pixelLayout.log2PixelsPerByte) + 1;
  FarSpan from, to;
  for (int k = 0; k < rows; ++k) {
    for (int p = planes - 1; p >= 0; --p) {
      selectPlane(src, p);
      const uint8_t* s = openRowBytes(from, src, rowOffset(src, srcRow + k * step), p, 0, srcBytes);
      // The row is staged because selecting dst's plane can end the view of src when both share
      // memory. The sampling loops read this copy, so s is not needed afterwards.
      std::memcpy(rowBuffers[1], s, size_t(srcBytes));
      selectPlane(dst, p);
      uint8_t* d = openRowBytes(to, dst, rowOffset(dst, dstRow + k), p, 0, dstBytes);
      if (pixelLayout.chunky256) {
        for (int i = 0; i < columns; ++i) d[i] = rowBuffers[1][i * step];
      } else {
        for (int i = 0; i < columns; ++i) putRowPixel(d, i, rowPixel(rowBuffers[1], i * step));
      }
      farSpanWrite(to);
    }
  }
}
