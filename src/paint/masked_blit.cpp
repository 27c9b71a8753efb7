#include "paint/masked_blit.h"

#include <cstring>

#include "raster/far_span.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"

namespace {

constexpr int kMaxBlitWidth = 32768;
uint8_t maskBits[kMaxBlitWidth / 8 + 8];
uint8_t byteMasks[kMaxBlitWidth + 8];

bool bitAt(const uint8_t* bits, int i) { return (bits[i >> 3] >> (7 - (i & 7))) & 1; }

// Per destination byte of the row, which of its pixels the operation changes.
int destinationMasks(const MaskedBlit& b, const uint8_t* bits) {
  const PixelLayout& l = pixelLayout;
  const int first = b.dx >> l.log2PixelsPerByte;
  const int last = (b.dx + b.w - 1) >> l.log2PixelsPerByte;
  const uint8_t pixelBits = uint8_t((1 << l.bitsPerPixel) - 1);
  for (int j = first; j <= last; ++j) {
    uint8_t m = 0;
    const int start = (j << l.log2PixelsPerByte) - b.dx;
    for (int q = 0; q < l.pixelsPerByte; ++q) {
      const int i = start + q;
      if (i < 0 || i >= b.w || (bits && !bitAt(bits, i))) continue;
      m = uint8_t(m | (pixelBits << (8 - l.bitsPerPixel * (q + 1))));
    }
    byteMasks[j - first] = m;
  }
  return last - first + 1;
}

void applyRow(const MaskedBlit& b, int y, int count) {
  Raster& d = *b.dst;
  const int first = b.dx >> pixelLayout.log2PixelsPerByte;
  const uint16_t off = rowOffset(d, y);
  FarSpan span;
  for (int p = d.planeCount - 1; p >= 0; --p) {
    selectPlane(d, p);
    uint8_t* row = farSpanOpen(span, d.planeSeg[p], uint16_t(off + first), uint32_t(count));
    const uint8_t pattern = uint8_t(colourPattern[b.colour & 0xFF][p]);
    for (int i = 0; i < count; ++i) {
      const uint8_t m = byteMasks[i];
      row[i] = b.op == BLIT_XOR ? uint8_t(row[i] ^ (pattern & m)) : uint8_t(row[i] ^ ((row[i] ^ pattern) & m));
    }
    farSpanWrite(span);
  }
}

// Keeps the pointer off a block of a screen raster.
struct ScreenGuard {
  bool hidden = false;
  ScreenGuard(const Raster& r, int x, int y, int w, int h) {
    if (!rasterIsScreen(r) || !rasterAdapterHooks.pointerHide) return;
    rasterAdapterHooks.pointerHide(Rect{int16_t(x), int16_t(y), int16_t(w), int16_t(h)});
    hidden = true;
  }
  ScreenGuard(const ScreenGuard&) = delete;
  ScreenGuard& operator=(const ScreenGuard&) = delete;
  ~ScreenGuard() {
    if (hidden && rasterAdapterHooks.pointerShow) rasterAdapterHooks.pointerShow();
  }
};

}  // namespace

bool maskRowBits(Raster& mask, int x, int y, int w, uint8_t* bits) {
  if (!rasterHasMemory(mask)) return false;
  const PixelLayout& l = pixelLayout;
  // Mask form in the 8-bit layout holds one bit a pixel; the other layouts the plane's own
  // pixels, all ones or all zeros.
  const int log2PerByte = l.chunky256 ? 3 : l.log2PixelsPerByte;
  const int bitsPerPixel = l.chunky256 ? 1 : l.bitsPerPixel;
  const int first = x >> log2PerByte;
  const int last = (x + w - 1) >> log2PerByte;
  FarSpan span;
  selectPlane(mask, 0);
  const uint8_t* row =
      farSpanOpen(span, mask.planeSeg[0], uint16_t(rowOffset(mask, y) + first), uint32_t(last - first + 1));
  std::memset(bits, 0, size_t((w + 7) >> 3));
  const int skip = x - (first << log2PerByte);
  for (int i = 0; i < w; ++i) {
    const int pixel = skip + i;
    const int bit = pixel * bitsPerPixel;  // the pixel's top bit, MSB first
    if ((row[bit >> 3] >> (7 - (bit & 7))) & 1) bits[i >> 3] = uint8_t(bits[i >> 3] | (0x80 >> (i & 7)));
  }
  return true;
}

void maskedBlit(const MaskedBlit& b) {
  if (b.w <= 0 || b.h <= 0 || !b.dst || b.w > kMaxBlitWidth) return;
  ScreenGuard guard(*b.dst, b.dx, b.dy, b.w, b.h);
  for (int k = 0; k < b.h; ++k) {
    const uint8_t* bits = nullptr;
    if (b.brushMask) {
      if (!maskRowBits(*b.brushMask, b.sx, b.sy + k, b.w, maskBits)) return;
      bits = maskBits;
    }
    applyRow(b, b.dy + k, destinationMasks(b, bits));
  }
}
