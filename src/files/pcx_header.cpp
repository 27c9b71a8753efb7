/*
 * Translates between the header bytes of a PCX file, the PcxHeader fields and the bitmap header
 * and palette entries used elsewhere. When reading, the bytes are unpacked and pcxHeaderAccepted
 * must agree before the header is turned into a bitmap header or palette, because those steps
 * narrow sizes and depth without checking them again. When writing, pcxHeaderForRaster builds the
 * fields from the raster's measures and the current pixel layout, and pcxHeaderToFile packs them.
 * No file is touched here; callers supply the buffers.
 */
#include "files/pcx_header.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "raster/pixel_layout.h"

namespace {
constexpr int kLargestSide = 32767;  // the descriptor's sizes are signed 16-bit
constexpr int kMaxPlanes = 8;        // more bits than a pixel of any format holds
constexpr int kHeaderColours = 16;

// Built from single bytes, so the host's byte order and alignment do not matter: 0x40, 0x01 gives
// 0x0140, which is 320.
uint16_t getLe16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
void putLe16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

PaletteEntry entryOf(const uint8_t* rgb) {
  return PaletteEntry(rgb[0]) << 16 | PaletteEntry(rgb[1]) << 8 | rgb[2];
}
void putEntry(PaletteEntry e, uint8_t* rgb) {
  rgb[0] = uint8_t(e >> 16);
  rgb[1] = uint8_t(e >> 8);
  rgb[2] = uint8_t(e);
}

// Several planes are accepted only at one bit each, so the depth of an accepted header is at most
// 8; pcxHeaderPalette's shift by the depth relies on that.
bool shapeAccepted(const PcxHeader& h) {
  if (h.bitsPerPixel == 1) return h.planes >= 1 && h.planes <= kMaxPlanes;
  if (h.planes != 1) return false;
  return h.bitsPerPixel == 2 || h.bitsPerPixel == 4 || h.bitsPerPixel == 8;
}

// The 320 x 200 four-colour and the 640 x 200 two-colour screens mark their palette area
// the way CGA files do; every other screen writes its first 16 colours.
void paletteArea(PcxHeader& h, int screenWidth, int screenHeight, const PaletteEntry* palette) {
  const bool cgaScreen = screenHeight == 200 && h.planes == 1;
  if (cgaScreen && screenWidth == 320 && h.bitsPerPixel == 2) {
    h.palette[3] = 240;
    return;
  }
  if (cgaScreen && screenWidth == 640 && h.bitsPerPixel == 1) {
    h.palette[0] = 255;
    return;
  }
  // Without a palette the loop writes nothing and the 48 bytes keep their zeros.
  for (int i = 0; i < kHeaderColours && palette; ++i) putEntry(palette[i], h.palette + 3 * i);
}
}  // namespace

void pcxHeaderFromFile(const uint8_t* b, PcxHeader& h) {
  h.maker = b[0];
  h.version = b[1];
  h.encoding = b[2];
  h.bitsPerPixel = b[3];
  h.xMin = getLe16(b + 4);
  h.yMin = getLe16(b + 6);
  h.xMax = getLe16(b + 8);
  h.yMax = getLe16(b + 10);
  h.hRes = getLe16(b + 12);
  h.vRes = getLe16(b + 14);
  // These 48 bytes fill offsets 16 to 63, just up to the reserved byte at 64.
  std::memcpy(h.palette, b + 16, sizeof h.palette);
  h.reserved = b[64];
  h.planes = b[65];
  h.bytesPerLine = getLe16(b + 66);
}

void pcxHeaderToFile(const PcxHeader& h, uint8_t* b) {
  b[0] = h.maker;
  b[1] = h.version;
  b[2] = h.encoding;
  b[3] = h.bitsPerPixel;
  putLe16(b + 4, h.xMin);
  putLe16(b + 6, h.yMin);
  putLe16(b + 8, h.xMax);
  putLe16(b + 10, h.yMax);
  putLe16(b + 12, h.hRes);
  putLe16(b + 14, h.vRes);
  std::memcpy(b + 16, h.palette, sizeof h.palette);
  b[64] = h.reserved;
  b[65] = h.planes;
  putLe16(b + 66, h.bytesPerLine);
}

bool pcxHeaderAccepted(const PcxHeader& h) {
  if (h.maker != PCX_MAKER || h.encoding != 1) return false;
  if (h.version != 2 && h.version != 3 && h.version != 5) return false;
  if (!shapeAccepted(h)) return false;
  const int w = pcxWidth(h), ht = pcxHeight(h);
  // The sizes are plain ints, so a reversed window shows up as negative: xMin 10 and xMax 5 give
  // -4. A window from 0 to 65535 gives 65536 and is refused too, before pcxBitmapHeader cuts it to
  // 16 bits.
  if (w < 1 || w > kLargestSide || ht < 1 || ht > kLargestSide) return false;
  // Compared in bits to avoid rounding: at one bit per pixel a width of 321 is refused with 40
  // bytes (320 bits) and accepted with 41 (328).
  return int32_t(h.bytesPerLine) * 8 >= int32_t(w) * h.bitsPerPixel;
}

BitmapHeader pcxBitmapHeader(const PcxHeader& h, int transparentColour) {
  BitmapHeader b;
  b.w = uint16_t(pcxWidth(h));
  b.h = uint16_t(pcxHeight(h));
  b.pageWidth = int16_t(h.hRes);
  b.pageHeight = int16_t(h.vRes);
  b.nPlanes = uint8_t(pcxDepth(h));
  b.transparentColour = uint16_t(transparentColour);
  b.masking = MASK_NONE;
  b.compression = 0;
  return b;
}

bool pcxHeaderPalette(const PcxHeader& h, PaletteEntry* palette) {
  static constexpr PaletteEntry kCga[] = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};
  static constexpr PaletteEntry kMono[] = {0x000000, 0xFFFFFF};
  if (h.planes == 1 && h.bitsPerPixel == 2) {
    // Only the first four entries are set; the others stay as the caller had them.
    std::copy(std::begin(kCga), std::end(kCga), palette);
    return true;
  }
  if (h.planes == 1 && h.bitsPerPixel == 1) {
    std::copy(std::begin(kMono), std::end(kMono), palette);
    return true;
  }
  const int depth = pcxDepth(h);
  // Leaves before anything is written, so the caller's palette is untouched when the colours must
  // come from the end of the file.
  if (depth == 8) return false;
  std::fill(palette, palette + PALETTE_SIZE, PaletteEntry(0));
  // The header has room for 16 colours only: three planes read 8 entries, while five planes would
  // ask for 32 and are held to 16.
  const int colours = std::min(1 << depth, kHeaderColours);
  for (int i = 0; i < colours; ++i) palette[i] = entryOf(h.palette + 3 * i);
  return true;
}

bool pcxEndPalette(const uint8_t* bytes, PaletteEntry* palette) {
  if (bytes[0] != PCX_PALETTE_MARK) return false;
  // The mark shifts the triples by one byte, so entry 255 is read from bytes 766 to 768, the last
  // of the 769.
  for (int i = 0; i < PALETTE_SIZE; ++i) palette[i] = entryOf(bytes + 1 + 3 * i);
  return true;
}

void pcxEndPaletteToFile(const PaletteEntry* palette, uint8_t* bytes) {
  bytes[0] = PCX_PALETTE_MARK;
  for (int i = 0; i < PALETTE_SIZE; ++i) putEntry(palette ? palette[i] : 0, bytes + 1 + 3 * i);
}

PcxHeader pcxHeaderForRaster(int width, int height, int rasterPlanes, int screenWidth,
                             int screenHeight, const PaletteEntry* palette) {
  PcxHeader h;
  h.bitsPerPixel = uint8_t(pixelLayout.bitsPerPixel);
  h.planes = uint8_t(rasterPlanes);
  h.bytesPerLine = rowBytes(width);
  // Also catches a layout with four bits in one plane. The line length has to change along with
  // the shape, since the field counts the bytes of one plane.
  if (h.bitsPerPixel * h.planes == 4) {
    // Sixteen colours are four planes of one bit in every layout.
    h.bitsPerPixel = 1;
    h.planes = 4;
    h.bytesPerLine = maskRowBytes(width);
  }
  // The window's ends are inclusive, so width 320 stores 319. A width of 0 would wrap to 65535;
  // callers must pass at least 1.
  h.xMax = uint16_t(width - 1);
  h.yMax = uint16_t(height - 1);
  h.hRes = uint16_t(screenWidth);
  h.vRes = uint16_t(screenHeight);
  // Comes after the sixteen-colour change because the palette area is chosen by the final bits and
  // planes.
  paletteArea(h, screenWidth, screenHeight, palette);
  return h;
}
