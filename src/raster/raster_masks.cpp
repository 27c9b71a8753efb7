// Masks of colour sets. 1-bit layouts combine the plane rows logically, colour by colour,
// over the set or its complement, whichever is smaller; packed layouts translate whole
// bytes of pixels through one table.
#include <algorithm>
#include <cstring>

#include "raster/raster_masks.h"
#include "raster/raster_remap.h"
#include "raster/raster_rows.h"

const Raster* maskFormPage = nullptr;

namespace {

bool isMaskFormPage(const Raster& r) {
  return maskFormPage && (&r == maskFormPage || (rasterHasMemory(r) && sameMemory(r, *maskFormPage)));
}

void writeMaskRow(Raster& mask, int y, const uint8_t* bytes, int count) {
  FarSpan span;
  count = std::min<int>(count, mask.rowBytes);
  selectPlane(mask, 0);
  std::memcpy(openRowBytesForWrite(span, mask, rowOffset(mask, y), 0, 0, count), bytes, size_t(count));
  farSpanWrite(span);
}

// The plane rows of row y into the row buffers, as 64-bit words.
void loadPlaneRows(Raster& r, int y, int words64) {
  FarSpan span;
  const uint16_t off = rowOffset(r, y);
  for (int p = 0; p < r.planeCount; ++p) {
    selectPlane(r, p);
    std::memset(rowBuffers[p], 0, size_t(words64) * 8);
    std::memcpy(rowBuffers[p], openRowBytes(span, r, off, p, 0, r.rowBytes), r.rowBytes);
  }
}

// Pixels of colour k: AND over planes of the plane row or its complement.
uint64_t colourTerm(int k, int planes, int i) {
  uint64_t term = ~uint64_t(0);
  for (int p = 0; p < planes; ++p) {
    uint64_t plane;
    std::memcpy(&plane, rowBuffers[p] + 8 * i, 8);
    term &= (k >> p) & 1 ? plane : ~plane;
  }
  return term;
}

void planarMask(Raster& r, Raster& mask, const uint8_t* set) {
  const int planes = r.planeCount, colours = 1 << planes;
  int members = 0;
  for (int k = 0; k < colours; ++k) members += colourSetHas(set, k);
  const bool viaComplement = members > 8;
  const int words64 = (r.rowBytes + 7) / 8;
  // 1-bit rows are at most 4 KB: the upper half of the last buffer is free.
  uint8_t* out = rowBuffers[3] + kRowBufferBytes / 2;
  for (int y = 0; y < r.bounds.h; ++y) {
    loadPlaneRows(r, y, words64);
    for (int i = 0; i < words64; ++i) {
      uint64_t m = viaComplement ? ~uint64_t(0) : 0;
      for (int k = 0; k < colours; ++k) {
        if (colourSetHas(set, k) == viaComplement) continue;
        m = viaComplement ? m & ~colourTerm(k, planes, i) : m | colourTerm(k, planes, i);
      }
      std::memcpy(out + 8 * i, &m, 8);
    }
    writeMaskRow(mask, y, out, r.rowBytes);
  }
}

void packedMask(Raster& r, Raster& mask, const uint8_t* set, bool maskForm) {
  uint16_t words[256] = {};
  const int all = pixelLayout.colourCount - 1;
  for (int c = 0; c < pixelLayout.colourCount; ++c) words[c] = colourSetHas(set, c) ? uint16_t(all) : 0;
  uint8_t table[256];
  remapTableFromWords(words, table);
  uint8_t* row = rowBuffers[0];
  FarSpan span;
  for (int y = 0; y < r.bounds.h; ++y) {
    selectPlane(r, 0);
    std::memcpy(row, openRowBytes(span, r, rowOffset(r, y), 0, 0, r.rowBytes), r.rowBytes);
    for (int i = 0; i < r.rowBytes; ++i) row[i] = table[row[i]];
    if (!maskForm) {
      writeMaskRow(mask, y, row, r.rowBytes);
      continue;
    }
    chunkyLowBitToMask(row, rowBuffers[1], r.bounds.w, 8);
    writeMaskRow(mask, y, rowBuffers[1], maskRowBytes(r.bounds.w));
  }
}

void maskOfSet(Raster& r, Raster& mask, const uint8_t* set, bool maskForm) {
  if (!rasterHasMemory(r) || !rasterHasMemory(mask)) return;
  if (pixelLayout.bitsPerPixel == 1)
    planarMask(r, mask, set);
  else
    packedMask(r, mask, set, maskForm && pixelLayout.chunky256);
}

}  // namespace

void rasterMaskOfColours(Raster& r, Raster& mask, const uint8_t* set) {
  maskOfSet(r, mask, set, isMaskFormPage(r));
}

void rasterMaskOfColour(Raster& r, Raster& mask, int c, bool equal, bool maskForm) {
  uint8_t set[32] = {};
  colourSetAdd(set, c & 0xFF);
  if (!equal)
    for (uint8_t& b : set) b = uint8_t(~b);
  maskOfSet(r, mask, set, maskForm || isMaskFormPage(r));
}

void rasterMaskOfRange(Raster& r, Raster& mask, int lo, int hi) {
  uint8_t set[32] = {};
  for (int c = std::max(lo, 0); c <= std::min(hi, 255); ++c) colourSetAdd(set, c);
  rasterMaskOfColours(r, mask, set);
}
