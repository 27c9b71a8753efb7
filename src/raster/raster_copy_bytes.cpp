// Byte-granular copies: the aligned copy and exchange, the clipped form, the masked copy.
#include <algorithm>
#include <cstring>

#include "raster/raster_copy.h"
#include "raster/raster_rows.h"

MaskedSecondPair maskedSecondPair;

namespace {

struct ByteRange {
  int srcFirst;
  int dstFirst;
  int count;
};

// The count comes from the source alone, so both blocks must start at the same pixel within a
// byte. With 8 pixels per byte, sx 5 and w 10 cover bytes 0 to 1, count 2, and the neighbouring
// pixels in those bytes travel along.
ByteRange byteRange(int sx, int dx, int w) {
  const int shift = pixelLayout.log2PixelsPerByte;
  return ByteRange{sx >> shift, dx >> shift, ((sx + w - 1) >> shift) - (sx >> shift) + 1};
}

// A view of one raster may be invalidated by addressing the other when both share memory
// that is remapped row by row (expanded-memory blocks, Super-VGA banks).
bool mustStage(const Raster& src, const Raster& dst) {
  return sameMemory(src, dst) && ((src.flags | dst.flags) & (RF_EMS | RF_BANKED));
}

void copyBytesRow(Raster& src, int sy, Raster& dst, int dy, int p, const ByteRange& b, bool stage,
                  FarSpan& from, FarSpan& to) {
  selectPlane(src, p);
  const uint8_t* s = openRowBytes(from, src, rowOffset(src, sy), p, b.srcFirst, b.count);
  // Addressing the destination row may remap the memory s points into, so the bytes are saved
  // before that happens.
  if (stage) s = static_cast<uint8_t*>(std::memcpy(rowBuffers[1], s, size_t(b.count)));
  selectPlane(dst, p);
  uint8_t* d = openRowBytesForWrite(to, dst, rowOffset(dst, dy), p, b.dstFirst, b.count);
  // Unstaged source and destination bytes may overlap within one row, which memmove allows.
  std::memmove(d, s, size_t(b.count));
  farSpanWrite(to);
}

// Both rows staged, each written back while its own row is addressed.
void exchangeBytesRow(Raster& src, int sy, Raster& dst, int dy, int p, const ByteRange& b, FarSpan& from,
                      FarSpan& to) {
  selectPlane(src, p);
  std::memcpy(rowBuffers[1], openRowBytes(from, src, rowOffset(src, sy), p, b.srcFirst, b.count), size_t(b.count));
  selectPlane(dst, p);
  uint8_t* d = openRowBytes(to, dst, rowOffset(dst, dy), p, b.dstFirst, b.count);
  // The destination's old bytes must be saved before the next line overwrites them, as they are
  // what goes back to the source.
  std::memcpy(rowBuffers[2], d, size_t(b.count));
  std::memcpy(d, rowBuffers[1], size_t(b.count));
  farSpanWrite(to);
  // Addressing the destination may have changed the plane, block or bank, so the source is
  // selected and opened again.
  selectPlane(src, p);
  std::memcpy(openRowBytesForWrite(from, src, rowOffset(src, sy), p, b.srcFirst, b.count), rowBuffers[2],
              size_t(b.count));
  farSpanWrite(from);
}

// Mask bits of the source pixels of a row: bytes at the source's byte range, or for the
// 8-bit layout one bit per pixel from pixel sx.
void maskedRow(uint8_t* d, const uint8_t* s, const uint8_t* m, int sx, int count) {
  if (!pixelLayout.chunky256) {
    // Set mask bits take the source, clear bits keep the destination: d F0, s 3C and m 0F (hex)
    // give FC.
    for (int i = 0; i < count; ++i) d[i] = uint8_t(d[i] ^ ((d[i] ^ s[i]) & m[i]));
    return;
  }
  for (int i = 0; i < count; ++i) {
    // Here count is in pixels, one byte each. With sx 13 the mask starts at its byte 1, so pixel 0
    // tests bit 5 there and pixel 3 tests the top bit of the next byte.
    const int bit = (sx & 7) + i;
    if (m[bit >> 3] & (0x80 >> (bit & 7))) d[i] = s[i];
  }
}

void copyMaskedPlanes(Raster& src, int sx, int sy, Raster& mask, Raster& dst, int dx, int dy, int w, int h,
                      int planes) {
  const ByteRange b = byteRange(sx, dx, w);
  const int maskFirst = pixelLayout.chunky256 ? sx >> 3 : b.srcFirst;
  // For sx 13 and w 10 this is (5 + 10 + 7) >> 3 = 2 bytes, holding the bits of pixels 13 to 22.
  const int maskBytes = pixelLayout.chunky256 ? (((sx & 7) + w + 7) >> 3) : b.count;
  const bool up = copyBottomUp(src, sy, dst, dy);
  FarSpan from, to, bits;
  for (int i = 0; i < h; ++i) {
    // Starting with the last row lets a block move down over itself without overwriting source
    // rows still to be read.
    const int k = up ? h - 1 - i : i;
    selectPlane(mask, 0);
    // One copy of the mask row serves all planes and stays valid while source and destination are
    // being addressed.
    std::memcpy(rowBuffers[0], openRowBytes(bits, mask, rowOffset(mask, sy + k), 0, maskFirst, maskBytes),
                size_t(maskBytes));
    for (int p = planes - 1; p >= 0; --p) {
      selectPlane(src, p);
      // Staging the source lets the merge change destination bytes that overlap it in the same
      // row.
      std::memcpy(rowBuffers[1], openRowBytes(from, src, rowOffset(src, sy + k), p, b.srcFirst, b.count),
                  size_t(b.count));
      selectPlane(dst, p);
      uint8_t* d = openRowBytes(to, dst, rowOffset(dst, dy + k), p, b.dstFirst, b.count);
      maskedRow(d, rowBuffers[1], rowBuffers[0], sx, b.count);
      farSpanWrite(to);
    }
  }
}

}  // namespace

int rasterCopyAligned(Raster& src, int sx, int sy, Raster& dst, int dx, int dy, int w, int h, bool swap) {
  if (w <= 0 || h <= 0 || !rasterHasMemory(src) || !rasterHasMemory(dst)) return 0;
  PointerExclusion exclusion(src, sx, sy, dst, dx, dy, w, h);
  const ByteRange b = byteRange(sx, dx, w);
  const bool stage = mustStage(src, dst);
  FarSpan from, to;
  // The whole-row callback can only copy, never exchange, so a swap passes false for the flag
  // before it.
  copyRows(
      src, sy, dst, dy, h, std::min(src.planeCount, dst.planeCount), !swap,
      [&](int k, int p) {
        if (swap)
          exchangeBytesRow(src, sy + k, dst, dy + k, p, b, from, to);
        else
          copyBytesRow(src, sy + k, dst, dy + k, p, b, stage, from, to);
      },
      [&](const uint8_t* s, uint8_t* d) { std::memcpy(d + b.dstFirst, s + b.srcFirst, size_t(b.count)); });
  return 0;
}

int rasterCopyAlignedClipped(Raster& src, int sx, int sy, Raster& dst, int dx, int dy, int w, int h, bool swap) {
  // Only the right and bottom edges are clipped. With bounds.x 10, bounds.w 100 and dx 90, at most
  // 20 pixels remain; a start left of or above the bounds is not moved.
  w = std::min(w, dst.bounds.x + dst.bounds.w - dx);
  h = std::min(h, dst.bounds.y + dst.bounds.h - dy);
  if (w < 0 || h < 0) return 0;
  return rasterCopyAligned(src, sx, sy, dst, dx, dy, w, h, swap);
}

int rasterCopyMasked(Raster& src, int sx, int sy, Raster& mask, Raster& dst, int dx, int dy, int w, int h,
                     bool withSecond) {
  if (w <= 0 || h <= 0 || !rasterHasMemory(src) || !rasterHasMemory(dst) || !rasterHasMemory(mask)) return 0;
  PointerExclusion exclusion(src, sx, sy, dst, dx, dy, w, h);
  copyMaskedPlanes(src, sx, sy, mask, dst, dx, dy, w, h, std::min(src.planeCount, dst.planeCount));
  MaskedSecondPair& second = maskedSecondPair;
  // The second pair reuses the same mask and coordinates but moves one plane; if either raster is
  // unset or empty, this pass is skipped and the first copy stands.
  if (withSecond && second.src && second.dst && rasterHasMemory(*second.src) && rasterHasMemory(*second.dst)) {
    PointerExclusion secondExclusion(*second.dst, dx, dy, w, h);
    copyMaskedPlanes(*second.src, sx, sy, mask, *second.dst, dx, dy, w, h, 1);
  }
  return 0;
}
