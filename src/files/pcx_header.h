// The PCX header: the first 68 of its 128 bytes (little-endian), which headers the reader
// accepts, what it means as a bitmap header and palette, and what the writer puts there.
#pragma once

#include <cstdint>

#include "display/palette.h"
#include "files/bitmap_header.h"

inline constexpr int PCX_HEADER_BYTES = 68;    // kept; the rest of the 128 are filler
inline constexpr int PCX_DATA_OFFSET = 128;    // where the lines start
inline constexpr uint8_t PCX_MAKER = 10;
inline constexpr uint8_t PCX_PALETTE_MARK = 12;  // before the 256-colour palette at the end
inline constexpr int PCX_END_PALETTE_BYTES = 1 + 3 * 256;

struct PcxHeader {
  uint8_t maker = PCX_MAKER;
  uint8_t version = 5;
  uint8_t encoding = 1;
  uint8_t bitsPerPixel = 0;  // per plane
  uint16_t xMin = 0;
  uint16_t yMin = 0;
  uint16_t xMax = 0;
  uint16_t yMax = 0;
  uint16_t hRes = 0;
  uint16_t vRes = 0;
  uint8_t palette[48] = {};  // 16 x R, G, B
  uint8_t reserved = 0;
  uint8_t planes = 0;
  uint16_t bytesPerLine = 0;  // per plane
};

void pcxHeaderFromFile(const uint8_t* bytes, PcxHeader& header);
void pcxHeaderToFile(const PcxHeader& header, uint8_t* bytes);

// Width and height from the window; 0 or less for an empty or reversed one.
inline int pcxWidth(const PcxHeader& h) { return int(h.xMax) - int(h.xMin) + 1; }
inline int pcxHeight(const PcxHeader& h) { return int(h.yMax) - int(h.yMin) + 1; }
inline int pcxDepth(const PcxHeader& h) { return h.bitsPerPixel * h.planes; }

// A header whose lines the reader can lay into a raster: maker 10, version 2, 3 or 5,
// encoding 1; 1 bit per pixel in 1 to 8 planes or 1, 2, 4 or 8 bits in one plane; a
// window of 1 to 32767 pixels each way; lines long enough for the width.
bool pcxHeaderAccepted(const PcxHeader& header);
// The bitmap header the load commands' header checks look at.
BitmapHeader pcxBitmapHeader(const PcxHeader& header, int transparentColour);

// Colours that need no look at the end of the file: the fixed CGA and monochrome
// palettes, or the header's own (the rest of the 256 black). False when the palette is at
// the end of the file (8 bits in all), which the reader must look for.
bool pcxHeaderPalette(const PcxHeader& header, PaletteEntry* palette);
// The 256 entries from the palette at the end: the mark, then R, G, B triples.
bool pcxEndPalette(const uint8_t* bytes, PaletteEntry* palette);
void pcxEndPaletteToFile(const PaletteEntry* palette, uint8_t* bytes);

// The header the writer puts before the lines of a raster of the current layout.
// screenWidth and screenHeight go into the resolution fields and choose the palette area.
PcxHeader pcxHeaderForRaster(int width, int height, int rasterPlanes, int screenWidth,
                             int screenHeight, const PaletteEntry* palette);
