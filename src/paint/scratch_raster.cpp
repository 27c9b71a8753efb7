/*
 * Lays a raster over the shared scratch segment; r is already overwritten when the planes turn out
 * not to fit.
 */
#include "paint/scratch_raster.h"

#include "raster/pixel_layout.h"
#include "raster/scratch.h"

bool scratchRaster(Raster& r, int width, int height) {
  if (scratch.segment == 0 || width <= 0 || height <= 0) return false;
  rasterClear(r);
  rasterDescribe(r, width, height);
  // Each plane starts on a paragraph.
  const uint32_t planeBytes = (uint32_t(r.rowBytes) * uint32_t(height) + 15) & ~15u;
  if (planeBytes * uint32_t(r.planeCount) > scratch.bytes) return false;
  for (int p = 0; p < r.planeCount; ++p) {
    // The shift is exact because planeBytes is a multiple of 16: with 96-byte planes, plane 2
    // starts 12 paragraphs on.
    r.planeBase[p] = r.planeSeg[p] = uint16_t(scratch.segment + ((planeBytes * uint32_t(p)) >> 4));
  }
  r.rowsPerBlock = uint16_t(height);
  return true;
}
