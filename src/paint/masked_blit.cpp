#include "paint/masked_blit.h"

#include <algorithm>
#include <cstring>

#include "paint/pixel_rows.h"
#include "raster/far_span.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"
#include "raster/raster_rows.h"

namespace {

constexpr int kMaxBlitWidth = 32768;
// One row of a mask raster (at most 8 bits a pixel outside mask form), a zero byte after it.
uint8_t maskRow[kMaxBlitWidth + 8];
// Bits of one row of a second mask (the stencil, the foreground mask, a clear-bit source).
uint8_t otherBits[kMaxBlitWidth / 8 + 8];
// A band of rows: the write mask bits (each row after a zero byte, so that bits left of the
// row read as clear), the destination byte masks, and the pixels of the pixel operations.
constexpr int kBandBytes = 65536;
uint8_t bandBits[kBandBytes];
uint8_t bandMasks[kBandBytes];
uint8_t bandPixels[kBandBytes];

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

// Per destination byte of a row, which of its pixels the write mask bits change.
void rowMasks(const MaskedBlit& b, const Span& s, const uint8_t* bits, uint8_t* out) {
  const PixelLayout& l = pixelLayout;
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

// The byte masks of the band's rows applied to a raster: the plane's pattern byte written,
// or exclusive-ored in.
void applyBand(Raster& d, int dy, const Span& s, int rows, const uint16_t* patterns, bool exclusive) {
  FarSpan span;
  for (int p = d.planeCount - 1; p >= 0; --p) {
    selectPlane(d, p);
    const uint8_t pattern = uint8_t(patterns[p]);
    for (int k = 0; k < rows; ++k) {
      const uint16_t off = rowOffset(d, dy + k);
      uint8_t* row = farSpanOpen(span, d.planeSeg[p], uint16_t(off + s.first), uint32_t(s.count));
      const uint8_t* masks = bandMasks + k * s.count;
      if (exclusive) {
        for (int i = 0; i < s.count; ++i) row[i] = uint8_t(row[i] ^ (pattern & masks[i]));
      } else {
        for (int i = 0; i < s.count; ++i) row[i] = uint8_t(row[i] ^ ((row[i] ^ pattern) & masks[i]));
      }
      farSpanWrite(span);
    }
  }
}

bool colourOp(int op) { return op == BLIT_XOR || op == BLIT_COLOUR || op == BLIT_COLOUR_CLEAR; }
// The operations that change only pixels painted since the background was fixed.
bool paintedOnly(int op) { return op == BLIT_UP || op == BLIT_DOWN || op == BLIT_COPY_KEPT; }

// bits &= other, or bits &= ~other.
void combine(uint8_t* bits, const uint8_t* other, int bytes, bool keepSet) {
  for (int i = 0; i < bytes; ++i) bits[i] = uint8_t(keepSet ? bits[i] & other[i] : bits[i] & ~other[i]);
}

// The write mask of row k of the block.
bool writeBits(const MaskedBlit& b, int k, uint8_t* bits) {
  const int bytes = bitBytes(b.w);
  if (b.brushMask) {
    if (!maskRowBits(*b.brushMask, b.sx, b.sy + k, b.w, bits)) return false;
  } else {
    std::memset(bits, 0xFF, size_t(bytes));
    if (b.w & 7) bits[bytes - 1] = uint8_t(0xFF << (8 - (b.w & 7)));
  }
  if (b.op == BLIT_COLOUR_CLEAR && b.src) {
    if (!maskRowBits(*b.src, b.sx, b.sy + k, b.w, otherBits)) return false;
    combine(bits, otherBits, bytes, false);
  }
  if (b.stencil) {
    if (!maskRowBits(*b.stencil, b.pageX, b.pageY + k, b.w, otherBits)) return false;
    combine(bits, otherBits, bytes, false);
  }
  if (b.foregroundMask && paintedOnly(b.op)) {
    if (!maskRowBits(*b.foregroundMask, b.dx, b.dy + k, b.w, otherBits, false)) return false;
    combine(bits, otherBits, bytes, true);
  }
  return true;
}

// The new pixels of a band for the pixel operations, in bandPixels.
void bandSource(const MaskedBlit& b, int top, int rows) {
  switch (b.op) {
    case BLIT_BACKGROUND: readPixelBlock(*b.background, b.pageX, b.pageY + top, b.w, rows, bandPixels, b.w); break;
    case BLIT_UP:
    case BLIT_DOWN: {
      readPixelBlock(*b.dst, b.dx, b.dy + top, b.w, rows, bandPixels, b.w);
      for (int i = 0; i < b.w * rows; ++i) bandPixels[i] = b.remap[bandPixels[i]];
      break;
    }
    default: readPixelBlock(*b.src, b.sx, b.sy + top, b.w, rows, bandPixels, b.w); break;
  }
}

bool sourcePresent(const MaskedBlit& b) {
  switch (b.op) {
    case BLIT_BACKGROUND: return b.background && rasterHasMemory(*b.background);
    case BLIT_UP:
    case BLIT_DOWN: return b.remap != nullptr;
    case BLIT_COPY:
    case BLIT_COPY_KEPT: return b.src && rasterHasMemory(*b.src);
    default: return true;
  }
}

void band(const MaskedBlit& b, const Span& s, int top, int rows, int stride) {
  for (int k = 0; k < rows; ++k) {
    const uint8_t* bits = bandBits + k * stride;
    rowMasks(b, s, bits, bandMasks + k * s.count);
  }
  if (colourOp(b.op)) {
    applyBand(*b.dst, b.dy + top, s, rows, colourPattern[b.colour & 0xFF], b.op == BLIT_XOR);
  } else {
    bandSource(b, top, rows);
    writePixelBlock(*b.dst, b.dx, b.dy + top, b.w, rows, bandPixels, b.w, bandBits + 1, stride);
  }
  if (!b.foregroundMask || paintedOnly(b.op) || b.op == BLIT_COLOUR_CLEAR) return;
  static const uint16_t set[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  static const uint16_t clear[4] = {0, 0, 0, 0};
  applyBand(*b.foregroundMask, b.dy + top, s, rows, b.op == BLIT_BACKGROUND ? clear : set, false);
}

}  // namespace

bool maskRowBits(Raster& mask, int x, int y, int w, uint8_t* bits, bool maskForm) {
  if (!rasterHasMemory(mask)) return false;
  const PixelLayout& l = pixelLayout;
  const bool oneBit = maskForm && l.chunky256;
  const int log2PerByte = oneBit ? 3 : l.log2PixelsPerByte;
  const int bitsPerPixel = oneBit ? 1 : l.bitsPerPixel;
  const int first = x >> log2PerByte;
  const int count = ((x + w - 1) >> log2PerByte) - first + 1;
  FarSpan span;
  selectPlane(mask, 0);
  std::memcpy(maskRow, farSpanOpen(span, mask.planeSeg[0], uint16_t(rowOffset(mask, y) + first), uint32_t(count)),
              size_t(count));
  maskRow[count] = 0;
  const uint8_t* row = maskRow;
  const int bytes = bitBytes(w);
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
  if (b.w <= 0 || b.h <= 0 || !b.dst || b.w > kMaxBlitWidth || !sourcePresent(b)) return;
  PointerExclusion off(*b.dst, b.dx, b.dy, b.w, b.h);
  const Span s = spanOf(b);
  const int stride = bitBytes(b.w) + 2;
  const int bandRows = std::max(1, kBandBytes / std::max({b.w, s.count, stride}));
  for (int top = 0; top < b.h; top += bandRows) {
    const int rows = std::min(bandRows, b.h - top);
    for (int k = 0; k < rows; ++k) {
      uint8_t* bits = bandBits + k * stride;
      bits[0] = 0;
      if (!writeBits(b, top + k, bits + 1)) return;
    }
    band(b, s, top, rows, stride);
  }
}
