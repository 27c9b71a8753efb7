#include "paint/masked_blit.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "raster/far_span.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"

namespace {

constexpr int kMaxBlitWidth = 32768;
// The mask bits of one row, after a zero byte so that bits left of the row read as clear.
uint8_t maskBits[kMaxBlitWidth / 8 + 8];
// One row of a mask raster (at most 4 bits a pixel outside mask form), a zero byte after it.
uint8_t maskRow[kMaxBlitWidth / 2 + 8];
// The destination byte masks of a band of rows.
constexpr int kBandBytes = 65536;
uint8_t bandMasks[kBandBytes];

// n (1..8) bits from bit position pos (MSB first) of a byte array.
unsigned bitsAt(const uint8_t* bits, int pos, int n) {
  const unsigned pair = unsigned(bits[pos >> 3] << 8 | bits[(pos >> 3) + 1]) << (pos & 7);
  return ((pair & 0xFFFF) >> (16 - n)) & ((1u << n) - 1);
}

// Bytes of 8 / bitsPerPixel mask bits widened to whole pixels, per log2 of the bits a pixel.
struct WidenTables {
  uint8_t table[4][256];
  WidenTables() {
    for (int log2Bits = 0; log2Bits < 4; ++log2Bits) {
      const int bitsPerPixel = 1 << log2Bits, perByte = 8 / bitsPerPixel;
      const uint8_t pixel = uint8_t((1 << bitsPerPixel) - 1);
      for (unsigned bits = 0; bits < (1u << perByte); ++bits) {
        uint8_t m = 0;
        for (int q = 0; q < perByte; ++q) {
          if (bits & (1u << (perByte - 1 - q))) m = uint8_t(m | (pixel << (8 - bitsPerPixel * (q + 1))));
        }
        table[log2Bits][bits] = m;
      }
    }
  }
};
const WidenTables widen;

struct Span {
  int first;  // destination byte of the block's first pixel
  int count;  // destination bytes a row
};

Span spanOf(const MaskedBlit& b) {
  const int shift = pixelLayout.log2PixelsPerByte;
  const int first = b.dx >> shift;
  return {first, ((b.dx + b.w - 1) >> shift) - first + 1};
}

// Per destination byte of a row, which of its pixels the operation changes; bits null:
// every pixel of the block.
void rowMasks(const MaskedBlit& b, const Span& s, const uint8_t* bits, uint8_t* out) {
  const PixelLayout& l = pixelLayout;
  static const auto ones = [] {
    std::array<uint8_t, kMaxBlitWidth / 8 + 8> a;
    a.fill(0xFF);
    a[0] = 0;
    return a;
  }();
  if (!bits) bits = ones.data();
  const int perByte = l.pixelsPerByte;
  for (int j = 0; j < s.count; ++j) {
    // The byte's first pixel relative to the block, and its bits inside the block.
    const int start = ((s.first + j) << l.log2PixelsPerByte) - b.dx;
    const int from = std::max(start, 0), to = std::min(start + perByte, b.w);
    const unsigned m = bitsAt(bits, 8 + start, perByte);
    const unsigned inside = ((1u << (to - from)) - 1) << (start + perByte - to);
    out[j] = widen.table[l.log2BitsPerPixel][m & inside];
  }
}

void applyBand(const MaskedBlit& b, const Span& s, int firstRow, int rows) {
  Raster& d = *b.dst;
  FarSpan span;
  for (int p = d.planeCount - 1; p >= 0; --p) {
    selectPlane(d, p);
    const uint8_t pattern = uint8_t(colourPattern[b.colour & 0xFF][p]);
    for (int k = 0; k < rows; ++k) {
      const uint16_t off = rowOffset(d, b.dy + firstRow + k);
      uint8_t* row = farSpanOpen(span, d.planeSeg[p], uint16_t(off + s.first), uint32_t(s.count));
      const uint8_t* masks = bandMasks + k * s.count;
      if (b.op == BLIT_XOR) {
        for (int i = 0; i < s.count; ++i) row[i] = uint8_t(row[i] ^ (pattern & masks[i]));
      } else {
        for (int i = 0; i < s.count; ++i) row[i] = uint8_t(row[i] ^ ((row[i] ^ pattern) & masks[i]));
      }
      farSpanWrite(span);
    }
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
  const int count = ((x + w - 1) >> log2PerByte) - first + 1;
  FarSpan span;
  selectPlane(mask, 0);
  std::memcpy(maskRow, farSpanOpen(span, mask.planeSeg[0], uint16_t(rowOffset(mask, y) + first), uint32_t(count)),
              size_t(count));
  maskRow[count] = 0;
  const uint8_t* row = maskRow;
  const int bytes = (w + 7) >> 3;
  std::memset(bits, 0, size_t(bytes + 1));
  const int skip = x - (first << log2PerByte);
  if (bitsPerPixel == 1) {
    for (int i = 0; i < bytes; ++i) bits[i] = uint8_t(bitsAt(row, skip + 8 * i, 8));
  } else {
    for (int i = 0; i < w; ++i) {
      const int bit = (skip + i) * bitsPerPixel;  // the pixel's top bit
      if ((row[bit >> 3] >> (7 - (bit & 7))) & 1) bits[i >> 3] = uint8_t(bits[i >> 3] | (0x80 >> (i & 7)));
    }
  }
  if (w & 7) bits[bytes - 1] = uint8_t(bits[bytes - 1] & (0xFF << (8 - (w & 7))));
  return true;
}

void maskedBlit(const MaskedBlit& b) {
  if (b.w <= 0 || b.h <= 0 || !b.dst || b.w > kMaxBlitWidth) return;
  ScreenGuard guard(*b.dst, b.dx, b.dy, b.w, b.h);
  const Span s = spanOf(b);
  const int bandRows = std::max(1, kBandBytes / s.count);
  for (int top = 0; top < b.h; top += bandRows) {
    const int rows = std::min(bandRows, b.h - top);
    for (int k = 0; k < rows; ++k) {
      const uint8_t* bits = nullptr;
      if (b.brushMask) {
        maskBits[0] = 0;
        if (!maskRowBits(*b.brushMask, b.sx, b.sy + top + k, b.w, maskBits + 1)) return;
        bits = maskBits;
      }
      rowMasks(b, s, bits, bandMasks + k * s.count);
    }
    applyBand(b, s, top, rows);
  }
}
