// The general block copy: any bit alignment, edges kept, overlap-safe. Each source row is
// staged in a row buffer with zero pads, realigned to the destination's bit position 64
// bits at a time, and merged into the destination words through the edge masks.
#include <algorithm>
#include <bit>
#include <cstring>

#include "raster/raster_copy.h"
#include "raster/raster_rows.h"

namespace {

constexpr int kPad = 8;

struct CopyGeometry {
  int dstFirstByte;
  int words;  // destination words per row
  uint16_t left;
  uint16_t right;
  int srcFirstByte;
  int srcBytes;
  int stageOffset;  // byte of the staging buffer where destination word 0 begins
  int stageShift;   // and the bits still to shift left
};

CopyGeometry copyGeometry(int sx, int dx, int w) {
  const int bits = pixelLayout.bitsPerPixel;
  const int srcBit = sx * bits, dstBit = dx * bits;
  CopyGeometry g;
  g.dstFirstByte = wordIndex(dx) * 2;
  g.words = wordIndex(dx + w - 1) - wordIndex(dx) + 1;
  g.left = leftEdgeMask[pixelBitIndex(dx)];
  g.right = rightEdgeMask[pixelBitIndex(dx + w - 1) + bits - 1];
  if (g.words == 1) g.left &= g.right;
  g.srcFirstByte = srcBit >> 3;
  g.srcBytes = (((sx + w) * bits - 1) >> 3) - g.srcFirstByte + 1;
  const int base = kPad * 8 - (dstBit & 15) + (srcBit & 7);
  g.stageOffset = base >> 3;
  g.stageShift = base & 7;
  return g;
}

uint64_t loadBig64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  return v;
}

void storeBig64(uint8_t* p, uint64_t v) {
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  std::memcpy(p, &v, 8);
}

// The source bytes between zero pads; answers the destination-aligned row.
const uint8_t* stageRow(const uint8_t* src, const CopyGeometry& g) {
  uint8_t* stage = rowBuffers[1];
  std::memset(stage, 0, kPad);
  std::memcpy(stage + kPad, src, size_t(g.srcBytes));
  std::memset(stage + kPad + g.srcBytes, 0, 3 * kPad);
  const uint8_t* from = stage + g.stageOffset;
  if (g.stageShift == 0) return from;
  uint8_t* aligned = rowBuffers[2];
  const int k = g.stageShift;
  for (int i = 0; i < 2 * g.words; i += 8)
    storeBig64(aligned + i, (loadBig64(from + i) << k) | (from[i + 8] >> (8 - k)));
  return aligned;
}

void mergeRow(uint8_t* dst, const uint8_t* row, const CopyGeometry& g) {
  const uint16_t first = loadWord(dst);
  storeWord(dst, uint16_t(first ^ ((first ^ loadWord(row)) & g.left)));
  if (g.words == 1) return;
  std::memcpy(dst + 2, row + 2, size_t(g.words - 2) * 2);
  uint8_t* last = dst + 2 * (g.words - 1);
  const uint16_t end = loadWord(last);
  storeWord(last, uint16_t(end ^ ((end ^ loadWord(row + 2 * (g.words - 1))) & g.right)));
}

void copyPlaneRow(Raster& src, int sy, Raster& dst, int dy, int p, const CopyGeometry& g, FarSpan& from,
                  FarSpan& to) {
  selectPlane(src, p);
  const uint8_t* srcBytes = openRowBytes(from, src, rowOffset(src, sy), p, g.srcFirstByte, g.srcBytes);
  const uint8_t* row = stageRow(srcBytes, g);
  selectPlane(dst, p);
  uint8_t* dstBytes = openRowBytes(to, dst, rowOffset(dst, dy), p, g.dstFirstByte, 2 * g.words);
  mergeRow(dstBytes, row, g);
  farSpanWrite(to);
}

}  // namespace

int rasterCopy(Raster& src, int sx, int sy, Raster& dst, int dx, int dy, int w, int h) {
  if (w <= 0 || h <= 0 || !rasterHasMemory(src) || !rasterHasMemory(dst)) return 0;
  PointerExclusion exclusion(src, sx, sy, dst, dx, dy, w, h);
  const CopyGeometry g = copyGeometry(sx, dx, w);
  FarSpan from, to;
  copyRows(
      src, sy, dst, dy, h, std::min(src.planeCount, dst.planeCount), true,
      [&](int k, int p) { copyPlaneRow(src, sy + k, dst, dy + k, p, g, from, to); },
      [&](const uint8_t* s, uint8_t* d) { mergeRow(d + g.dstFirstByte, stageRow(s + g.srcFirstByte, g), g); });
  return 0;
}
