// Single pixels and the Bresenham line of the current plot target.
#include <algorithm>
#include <cstdlib>

#include "raster/raster_draw.h"
#include "raster/raster_rows.h"

PlotTarget* plotTarget = nullptr;

namespace {

uint16_t readWord(uint16_t seg, uint16_t off) {
  const uint8_t* p = farPointer(seg, off);
  return p ? loadWord(p) : peekWord(seg, off);
}

void writeWord(uint16_t seg, uint16_t off, uint16_t value) {
  if (uint8_t* p = farPointer(seg, off))
    storeWord(p, value);
  else
    pokeWord(seg, off, value);
}

// Per plane: word = word XOR ((word XOR pattern) AND mask), or word XOR (pattern AND mask).
void mergePixel(Raster& r, int x, int y, int c, bool complement) {
  const uint16_t off = pixelOffset(r, x, y);
  const uint16_t mask = pixelLayout.pixelMask[x & (pixelLayout.pixelsPerWord - 1)];
  for (int p = r.planeCount - 1; p >= 0; --p) {
    selectPlane(r, p);
    const uint16_t word = readWord(r.planeSeg[p], off);
    const uint16_t pattern = colourPattern[c & 0xFF][p];
    // Both forms keep the bits outside mask. Replacing with pattern 0 under mask 0x8000 turns
    // 0xFF00 into 0x7F00; complementing flips just the masked bits where the pattern is 1, so a
    // second pass restores the word.
    const uint16_t merged = complement ? uint16_t(word ^ (pattern & mask)) : uint16_t(word ^ ((word ^ pattern) & mask));
    writeWord(r.planeSeg[p], off, merged);
  }
}

}  // namespace

uint16_t getPixel(Raster& r, int x, int y) {
  const uint16_t off = pixelOffset(r, x, y);
  const int k = x & (pixelLayout.pixelsPerWord - 1);
  uint16_t colour = 0;
  for (int p = 0; p < r.planeCount; ++p) {
    selectPlane(r, p);
    const uint16_t bits = uint16_t((readWord(r.planeSeg[p], off) & pixelLayout.pixelMask[k]) >> pixelLayout.pixelShift[k]);
    // Plane p supplies the bits from p * bitsPerPixel up: four 1-bit planes reading 1, 0, 1, 0
    // from plane 0 on give colour 5.
    colour = uint16_t(colour | (bits << (p * pixelLayout.bitsPerPixel)));
  }
  return colour;
}

void setPixel(Raster& r, int x, int y, int c) {
  if (rasterAdapterHooks.screenSetPixel && rasterIsScreen(r)) {
    rasterAdapterHooks.screenSetPixel(r, x, y, c);
    return;
  }
  mergePixel(r, x, y, c, false);
}

void plot(int x, int y) {
  if (!plotTarget || !plotTarget->raster) return;
  if (plotTarget->mode == PLOT_XOR) {
    // Complementing goes straight to memory, past the screen hook that setPixel tries first.
    mergePixel(*plotTarget->raster, x, y, plotTarget->colour, true);
    return;
  }
  setPixel(*plotTarget->raster, x, y, plotTarget->colour);
}

void xorLine(int x1, int y1, int x2, int y2) {
  if (!plotTarget || !plotTarget->raster) return;
  PointerExclusion exclusion(*plotTarget->raster, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                             std::abs(y2 - y1) + 1);
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
  const bool alongX = dx >= dy;
  const int major = alongX ? dx : dy, minor = alongX ? dy : dx;
  // The sign of e decides whether the minor axis moves too. From (0,0) to (4,2) it starts at 0 and
  // the points are (0,0), (1,1), (2,1), (3,2), (4,2). From the other end they are (4,2), (3,1),
  // (2,1), (1,0), (0,0), so erasing by a second XOR needs the endpoints in the same order.
  int e = 2 * minor - major;
  int x = x1, y = y1;
  // Both ends are included, so equal endpoints still plot one point.
  for (int i = 0; i <= major; ++i) {
    plot(x, y);
    if (e < 0) {
      e += 2 * minor;
      (alongX ? x : y) += alongX ? sx : sy;
      continue;
    }
    e += 2 * minor - 2 * major;
    x += sx;
    y += sy;
  }
}
