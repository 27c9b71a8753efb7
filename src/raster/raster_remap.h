// Colour remapping, colour-cycling steps, and the byte-granular conversions between plane
// rows and packed (chunky) rows used by remapping and by the file formats.
#pragma once

#include <cstdint>

#include "raster/raster.h"

// Every pixel c becomes table[c].
void rasterRemap(Raster& r, const uint8_t* table);
// A table for all 256 byte values from a per-colour map, so that a byte of packed pixels
// (or, in 1-bit layouts, 8 pixels of one plane) is remapped with one lookup.
void remapTableFromWords(const uint16_t* words, uint8_t* table);

struct CycleBounds {
  uint8_t low = 0;
  uint8_t high = 0;
};
// One-step tables of the cycling ranges (ranges with low < high take part).
extern uint8_t cycleForward[256];
extern uint8_t cycleBackward[256];
void cycleRemapTables(const CycleBounds* ranges, int count);
void rasterCycle(Raster& r, int direction);  // negative: one step backward

// From `planes` consecutive plane rows (bytesPerPlaneRow apart), pixels firstPixel ..
// firstPixel + pixels - 1 as packed pixels into dst (cleared first); 8-bit pixels take at
// most 8 planes.
void planesToChunky(const uint8_t* src, int bytesPerPlaneRow, int planes, uint8_t* dst,
                    int pixels, int bitsPerPixel, int firstPixel);
// The inverse: planeRowBytes * 8 packed pixels into `planes` plane rows.
void chunkyToPlanes(const uint8_t* src, uint8_t* dst, int planeRowBytes, int bitsPerPixel,
                    int planes);
// One mask bit per source pixel (MSB first), set where the pixel's lowest bit is set; the
// Clear form ORs in a bit where it is clear. `bytes` source bytes.
void chunkyLowBitToMask(const uint8_t* src, uint8_t* dst, int bytes, int bitsPerPixel);
void chunkyLowBitClearToMask(const uint8_t* src, uint8_t* dst, int bytes, int bitsPerPixel);
// Every bit of 1-bit rows doubled into a 2-bit pixel; dst gets 2 * bytes bytes.
void expandBitsToPairs(const uint8_t* src, uint8_t* dst, int bytes);
