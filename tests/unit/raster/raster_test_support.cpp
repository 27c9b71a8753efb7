/*
 * Builds the surfaces that the raster tests draw on and compares them with their models. A test
 * calls makeSurface after the pixel layout is set, then scramble or its own drawing, then
 * mismatch, and finally freeSurface.
 */
#include "unit/raster/raster_test_support.h"

#include <sstream>

namespace rastertest {

namespace {

constexpr int kWideRowBytes = 3000;

int wideWidth() { return kWideRowBytes * pixelLayout.pixelsPerByte; }

}  // namespace

int colours() { return pixelLayout.colourCount; }

bool makeSurface(Surface& s, Kind kind, int w, int h) {
  s.w = w;
  s.h = h;
  // Only the model is cleared here; no pixel of the raster is written.
  s.model.assign(size_t(w * h), 0);
  const int planes = pixelLayout.planeCount;
  switch (kind) {
    case Kind::Memory:
      s.x0 = 5;
      s.y0 = 1;
      return rasterAlloc(s.r, planes, w + 11, h + 2) == 0;
    case Kind::Chained:  // 21 rows a block: rows 19.. cross into the short last block
      s.x0 = 37;
      s.y0 = 19;
      return rasterAllocChained(s.r, planes, wideWidth(), 19 + h + 1) == 0 && (s.r.flags & RF_CHAINED);
    case Kind::Ems: {  // one plane: 10 rows a block, row 5 straddles two pages
      // Row 5 covers bytes 15000 to 17999 and so crosses 16384. The raster has 24 rows, so h may
      // be at most 21.
      s.x0 = 21;
      s.y0 = 3;
      rasterPlacement.emsPlacement = true;
      const int result = rasterAllocate(s.r, planes, wideWidth(), 24, true, true, false);
      // Switched off again before the result is examined, so a failed allocation does not leave it
      // on.
      rasterPlacement.emsPlacement = false;
      return result == 0 && (s.r.flags & RF_EMS);
    }
  }
  return false;
}

void freeSurface(Surface& s) { rasterFree(&s.r); }

void scramble(Surface& s, unsigned seed) {
  unsigned v = seed * 2654435761u + 1;
  for (int j = 0; j < s.h; ++j)
    for (int i = 0; i < s.w; ++i) {
      // The low bits of such a generator repeat quickly, so the colour is taken from bit 16 up.
      v = v * 1103515245u + 12345u;
      s.set(i, j, int((v >> 16) % unsigned(colours())));
    }
}

std::string mismatch(Surface& s) {
  for (int j = 0; j < s.h; ++j)
    for (int i = 0; i < s.w; ++i) {
      const int got = s.read(i, j);
      if (got != s.at(i, j)) {
        std::ostringstream out;
        out << "pixel (" << i << ", " << j << "): " << got << " instead of " << s.at(i, j);
        return out.str();
      }
    }
  return "";
}

}  // namespace rastertest
