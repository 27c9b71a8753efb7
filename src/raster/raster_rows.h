// Inside the block operations: host views of raster rows, word access in memory order, and
// the pointer exclusion around screen work.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "raster/far_span.h"
#include "raster/raster.h"
#include "raster/raster_address.h"

// Four row buffers sized for the widest row a raster can have (32767 pixels of 8 bits),
// with room for the staging pads of the realigning copy.
inline constexpr int kRowBufferBytes = 32768 + 64;
inline uint8_t rowBuffers[4][kRowBufferBytes];

// Two records on the same memory (a raster and its alias, the screen and its off-screen
// areas): a view of one may not survive addressing the other.
inline bool sameMemory(const Raster& a, const Raster& b) { return a.planeBase[0] == b.planeBase[0]; }
// Rows go bottom-up when the destination lies below the source in the same memory.
inline bool copyBottomUp(const Raster& src, int sy, const Raster& dst, int dy) {
  return sameMemory(src, dst) && sy < dy;
}

// Host pointer to `rows` rows of plane p from row y, all in y's block and one host run;
// null for rasters whose rows are not evenly spaced (row tables) or not one run here.
inline uint8_t* hostRows(Raster& r, int y, int rows, int p) {
  if (r.rowTable) return nullptr;
  const uint16_t off = rowOffset(r, y);
  const uint32_t bytes = uint32_t(rows) * r.rowBytes;
  if (off + bytes > 0x10000) return nullptr;
  return hostRun(linearOf(r.planeSeg[p], off), bytes);
}

// Rows [0, h) of a block copy split into runs that stay inside one block of both rasters.
template <class Fn>
void forEachRun(Raster& a, int ya, Raster& b, int yb, int h, Fn fn) {
  for (int k = 0; k < h;) {
    const int n = std::min({h - k, rowsLeftInBlock(a, ya + k), rowsLeftInBlock(b, yb + k)});
    fn(k, n);
    k += n;
  }
}

// The row walk of the block copies, plane by plane from the last. Between separate
// memories, runs of rows that are host runs in both rasters go by plain pointers
// (hostRow(s, d, p) per row); everything else goes row by row through rowCopy(k, p), bottom-up
// when the destination lies below the source in the same memory.
template <class RowCopy, class HostRow>
void copyRows(Raster& src, int sy, Raster& dst, int dy, int h, int planes, bool allowRuns, RowCopy rowCopy,
              HostRow hostRow) {
  auto rowByRow = [&](int first, int rows, bool up) {
    for (int i = 0; i < rows; ++i) {
      const int k = first + (up ? rows - 1 - i : i);
      for (int p = planes - 1; p >= 0; --p) rowCopy(k, p);
    }
  };
  if (!allowRuns || sameMemory(src, dst)) {
    rowByRow(0, h, copyBottomUp(src, sy, dst, dy));
    return;
  }
  forEachRun(src, sy, dst, dy, h, [&](int k, int rows) {
    for (int p = planes - 1; p >= 0; --p) {
      selectPlane(src, p);
      const uint8_t* s = hostRows(src, sy + k, rows, p);
      selectPlane(dst, p);
      uint8_t* d = hostRows(dst, dy + k, rows, p);
      if (!s || !d) {
        rowByRow(k, rows, false);
        return;
      }
      for (int i = 0; i < rows; ++i) hostRow(s + i * src.rowBytes, d + i * dst.rowBytes);
    }
  });
}

// Words as they lie in memory (little-endian).
inline uint16_t loadWord(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline void storeWord(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

// Host view of `count` bytes from byte `first` of a row of plane p whose offset came from
// rowOffset.
inline uint8_t* openRowBytes(FarSpan& s, const Raster& r, uint16_t rowOff, int p, int first, int count) {
  return farSpanOpen(s, r.planeSeg[p], uint16_t(rowOff + first), uint32_t(count));
}
inline uint8_t* openRowBytesForWrite(FarSpan& s, const Raster& r, uint16_t rowOff, int p, int first,
                                     int count) {
  return farSpanOpenForWrite(s, r.planeSeg[p], uint16_t(rowOff + first), uint32_t(count));
}

// Pixel i of a packed row at the layout's bits per pixel (leftmost pixel in the high bits).
inline int rowPixelShift(int i) {
  return 8 - pixelLayout.bitsPerPixel * ((i & (pixelLayout.pixelsPerByte - 1)) + 1);
}
inline int rowPixel(const uint8_t* row, int i) {
  return (row[i >> pixelLayout.log2PixelsPerByte] >> rowPixelShift(i)) & ((1 << pixelLayout.bitsPerPixel) - 1);
}
inline void putRowPixel(uint8_t* row, int i, int v) {
  const int shift = rowPixelShift(i);
  const int mask = ((1 << pixelLayout.bitsPerPixel) - 1) << shift;
  uint8_t& b = row[i >> pixelLayout.log2PixelsPerByte];
  b = uint8_t((b & ~mask) | ((v << shift) & mask));
}

// count words of one pattern.
inline void fillWords(uint8_t* p, uint16_t pattern, int count) {
  if (uint8_t(pattern) == uint8_t(pattern >> 8)) {
    std::memset(p, uint8_t(pattern), size_t(count) * 2);
    return;
  }
  for (int i = 0; i < count; ++i) storeWord(p + 2 * i, pattern);
}

// Keeps the mouse pointer off a rectangle of a screen raster for the guard's life.
struct PointerExclusion {
  bool hidden = false;
  PointerExclusion(const Raster& r, int x, int y, int w, int h) { hideOver(r, x, y, w, h); }
  // A copy: over the source block when the source is a screen, else over the destination's.
  PointerExclusion(const Raster& src, int sx, int sy, const Raster& dst, int dx, int dy, int w, int h) {
    if (rasterIsScreen(src))
      hideOver(src, sx, sy, w, h);
    else
      hideOver(dst, dx, dy, w, h);
  }
  PointerExclusion(const PointerExclusion&) = delete;
  PointerExclusion& operator=(const PointerExclusion&) = delete;
  ~PointerExclusion() {
    if (hidden && rasterAdapterHooks.pointerShow) rasterAdapterHooks.pointerShow();
  }
  void hideOver(const Raster& r, int x, int y, int w, int h) {
    if (hidden || !rasterIsScreen(r) || !rasterAdapterHooks.pointerHide) return;
    Rect area;
    rasterAdapterHooks.pointerHide(*rectSet(&area, x, y, w, h));
    hidden = true;
  }
};
