// Remapping every pixel of a raster through a colour table, and the colour-cycling steps.
#include <cstring>

#include "raster/raster_remap.h"
#include "raster/raster_rows.h"

uint8_t cycleForward[256];
uint8_t cycleBackward[256];

namespace {

void translate(uint8_t* bytes, int count, const uint8_t* table) {
  for (int i = 0; i < count; ++i) bytes[i] = table[bytes[i]];
}

void remapPacked(Raster& r, const uint8_t* table) {
  uint16_t words[256];
  for (int c = 0; c < 256; ++c) words[c] = table[c];
  uint8_t bytes[256];
  remapTableFromWords(words, bytes);
  FarSpan span;
  for (int y = 0; y < r.bounds.h; ++y) {
    selectPlane(r, 0);
    translate(openRowBytes(span, r, rowOffset(r, y), 0, 0, r.rowBytes), r.rowBytes, bytes);
    farSpanWrite(span);
  }
}

// Planar rows go through 4-bit pixels, two to a byte, and one lookup per pair.
void remapPlanar(Raster& r, const uint8_t* table) {
  uint8_t pairs[256];
  // Both pixels of a byte are looked up at once: with a table that swaps colours 1 and 2,
  // pairs[0x12] is 0x21. The & 15 keeps a result from spilling into its neighbour.
  for (int b = 0; b < 256; ++b) pairs[b] = uint8_t(((table[b >> 4] & 15) << 4) | (table[b & 15] & 15));
  const int planes = r.planeCount, bytes = r.rowBytes;
  uint8_t* planeRows = rowBuffers[0];
  uint8_t* chunky = rowBuffers[1];
  FarSpan span;
  for (int y = 0; y < r.bounds.h; ++y) {
    // All planes of the row are gathered before any is written back, since a new colour depends on
    // the bits of every plane.
    for (int p = 0; p < planes; ++p) {
      selectPlane(r, p);
      std::memcpy(planeRows + p * bytes, openRowBytes(span, r, rowOffset(r, y), p, 0, bytes), size_t(bytes));
    }
    planesToChunky(planeRows, bytes, planes, chunky, bytes * 8, 4, 0);
    translate(chunky, bytes * 4, pairs);
    chunkyToPlanes(chunky, planeRows, bytes, 4, planes);
    for (int p = 0; p < planes; ++p) {
      selectPlane(r, p);
      std::memcpy(openRowBytesForWrite(span, r, rowOffset(r, y), p, 0, bytes), planeRows + p * bytes, size_t(bytes));
      farSpanWrite(span);
    }
  }
}

}  // namespace

void remapTableFromWords(const uint16_t* words, uint8_t* table) {
  const int bits = pixelLayout.bitsPerPixel;
  const int pixelMask = (1 << bits) - 1;
  for (int v = 0; v < 256; ++v) {
    int out = 0;
    // Each pixel field of v is mapped in its own place: at 4 bits, v = 0x3A puts words[3] in the
    // high half and words[10] in the low half.
    for (int shift = 8 - bits; shift >= 0; shift -= bits)
      out |= (words[(v >> shift) & pixelMask] & pixelMask) << shift;
    table[v] = uint8_t(out);
  }
}

void rasterRemap(Raster& r, const uint8_t* table) {
  if (!rasterHasMemory(r)) return;
  if (r.planeCount == 1)
    remapPacked(r, table);
  else
    remapPlanar(r, table);
}

void cycleRemapTables(const CycleBounds* ranges, int count) {
  // Starting from identity leaves colours outside the ranges unchanged and drops the effect of
  // earlier calls.
  for (int c = 0; c < 256; ++c) cycleForward[c] = cycleBackward[c] = uint8_t(c);
  for (int i = 0; i < count; ++i) {
    const int lo = ranges[i].low, hi = ranges[i].high;
    if (lo >= hi) continue;
    // A range 5..7 steps forward as 5 to 6, 6 to 7, 7 to 5, and backward as 5 to 7, 6 to 5, 7 to
    // 6. Where ranges overlap, the later one sets the shared entries.
    for (int c = lo; c <= hi; ++c) {
      cycleForward[c] = uint8_t(c == hi ? lo : c + 1);
      cycleBackward[c] = uint8_t(c == lo ? hi : c - 1);
    }
  }
}

// cycleRemapTables has to run first: until then both tables are all zero and would map every pixel
// to colour 0. A direction of 0 steps forward.
void rasterCycle(Raster& r, int direction) { rasterRemap(r, direction < 0 ? cycleBackward : cycleForward); }
