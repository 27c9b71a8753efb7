#include "brush/pixel_grid.h"

#include <bit>

#include "paint/pixel_rows.h"
#include "raster/far_span.h"
#include "raster/raster_address.h"

namespace {

// Row y of plane 0 from byte `first`, `count` bytes, written whole.
void writeRowBytes(Raster& r, int y, int first, const uint8_t* bytes, int count) {
  FarSpan span;
  const uint16_t off = rowOffset(r, y);  // maps the row's block first
  std::memcpy(farSpanOpenForWrite(span, r.planeSeg[0], uint16_t(off + first), uint32_t(count)), bytes,
              size_t(count));
  farSpanWrite(span);
}

// Bit 7 - k set where byte k of the eight differs from c.
uint8_t notColourBits(const uint8_t* eight, uint8_t c) {
  uint64_t v;
  std::memcpy(&v, eight, 8);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  v ^= 0x0101010101010101ull * c;
  // The top bit of every byte that is not zero, moved to the byte's lowest bit.
  const uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t nonZero = ((((v & low7) + low7) | v) >> 7) & 0x0101010101010101ull;
  // Byte k (pixel k, the lowest first) lands in bit 7 - k of the top byte.
  return uint8_t((nonZero * 0x8040201008040201ull) >> 56);
}

}  // namespace

void gridFromBlock(Raster& r, const Rect& block, PixelGrid& g) {
  g.resize(block.w, block.h);
  readPixelBlock(r, block.x, block.y, block.w, block.h, g.px.data(), block.w);
}

void gridToBlock(const PixelGrid& g, Raster& r, int x, int y) {
  if (!pixelLayout.chunky256 || r.planeCount != 1) {
    writePixelBlock(r, x, y, g.w, g.h, g.px.data(), g.w, nullptr, 0);
    return;
  }
  // One byte a pixel: the grid's rows are the raster's.
  selectPlane(r, 0);
  for (int k = 0; k < g.h; ++k) writeRowBytes(r, y + k, x, g.row(k), g.w);
}

void gridMaskNotColour(const PixelGrid& g, uint8_t transparent, Raster& mask) {
  std::vector<uint8_t> row(size_t(g.w));
  if (!pixelLayout.chunky256) {
    // The plane's own pixels: all ones where set.
    const uint8_t ones = uint8_t((1 << pixelLayout.bitsPerPixel) - 1);
    for (int y = 0; y < g.h; ++y) {
      const uint8_t* p = g.row(y);
      for (int x = 0; x < g.w; ++x) row[size_t(x)] = p[x] == transparent ? 0 : ones;
      writePixelBlock(mask, 0, y, g.w, 1, row.data(), g.w, nullptr, 0);
    }
    return;
  }
  selectPlane(mask, 0);
  const int bytes = (g.w + 7) >> 3;
  for (int y = 0; y < g.h; ++y) {
    const uint8_t* p = g.row(y);
    // Eight pixels to a byte, the first in the top bit.
    const int whole = g.w >> 3;
    for (int i = 0; i < whole; ++i) row[size_t(i)] = notColourBits(p + 8 * i, transparent);
    if (whole < bytes) {
      unsigned b = 0;
      for (int x = 8 * whole; x < g.w; ++x) b |= unsigned(p[x] != transparent) << (7 - (x & 7));
      row[size_t(whole)] = uint8_t(b);
    }
    writeRowBytes(mask, y, 0, row.data(), bytes);
  }
}
