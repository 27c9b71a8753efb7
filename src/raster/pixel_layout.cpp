/*
 * Builds the tables that describe how pixels sit in 16-bit words for the current depth and plane
 * count. pixelLayoutInit fills the shared pixelLayout and colourPattern, and rowBytes reads that
 * layout, so initialisation must come first.
 */
#include "raster/pixel_layout.h"

PixelLayout pixelLayout;
uint16_t colourPattern[256][4];

// Index n drops the n leftmost pixels bits of a word whose low byte is leftmost: entry 3 is
// 0xFF1F. The right mask keeps bits 0 to n, so its entry 3 is 0x00F0.
const uint16_t leftEdgeMask[16] = {0xFFFF, 0xFF7F, 0xFF3F, 0xFF1F, 0xFF0F, 0xFF07, 0xFF03, 0xFF01,
                                   0xFF00, 0x7F00, 0x3F00, 0x1F00, 0x0F00, 0x0700, 0x0300, 0x0100};
const uint16_t rightEdgeMask[16] = {0x0080, 0x00C0, 0x00E0, 0x00F0, 0x00F8, 0x00FC, 0x00FE, 0x00FF,
                                    0x80FF, 0xC0FF, 0xE0FF, 0xF0FF, 0xF8FF, 0xFCFF, 0xFEFF, 0xFFFF};
const uint8_t bitOf[8] = {128, 64, 32, 16, 8, 4, 2, 1};

namespace {

int log2Of(int v) {
  int n = 0;
  while ((1 << n) < v) ++n;
  return n;
}

// Pixel k of a little-endian word: the low byte comes first in memory, and inside a byte
// the leftmost pixel holds the most significant bits.
void buildPixelTables(int bits) {
  const int perByte = 8 / bits;
  for (int k = 0; k < 16 / bits; ++k) {
    const int byteBase = k < perByte ? 0 : 8;
    // At 4 bits, pixel 0 gets shift 4 and mask 0x00F0, pixel 2 shift 12 and mask 0xF000.
    const int shift = byteBase + 8 - bits * (k % perByte + 1);
    pixelLayout.pixelShift[k] = uint8_t(shift);
    pixelLayout.pixelMask[k] = uint16_t(((1u << bits) - 1) << shift);
  }
}

// Colour 5 at 4 bits becomes 0x5555; c must fit in the given bits.
uint16_t replicate(int c, int bits) {
  uint16_t word = 0;
  for (int i = 0; i < 16 / bits; ++i) word = uint16_t((word << bits) | c);
  return word;
}

}  // namespace

// The depth must be 1, 2, 4 or 8, since the divisions and shifts rely on whole pixels per byte.
void pixelLayoutInit(int bitsPerPixel, int planeCount) {
  PixelLayout& l = pixelLayout;
  l = PixelLayout{};
  l.bitsPerPixel = uint16_t(bitsPerPixel);
  l.planeCount = uint16_t(planeCount);
  l.log2BitsPerPixel = uint16_t(log2Of(bitsPerPixel));
  l.pixelsPerWord = uint16_t(16 / bitsPerPixel);
  l.pixelsPerByte = uint16_t(8 / bitsPerPixel);
  l.log2PixelsPerWord = uint16_t(4 - l.log2BitsPerPixel);
  l.log2PixelsPerByte = uint16_t(3 - l.log2BitsPerPixel);
  l.chunky256 = bitsPerPixel == 8;
  buildPixelTables(bitsPerPixel);

  for (auto& planes : colourPattern)
    for (uint16_t& word : planes) word = 0;
  if (planeCount == 1) {
    l.colourCount = uint16_t(1u << bitsPerPixel);
    for (int c = 0; c < l.colourCount; ++c) colourPattern[c][0] = replicate(c, bitsPerPixel);
    return;
  }
  l.colourCount = uint16_t(1u << planeCount);
  // Each plane word is all ones or zeros by one colour bit: colour 5 sets planes 0 and 2. Indices
  // above 15 repeat by their low four bits.
  for (int c = 0; c < 256; ++c)
    for (int p = 0; p < 4; ++p) colourPattern[c][p] = (c >> p) & 1 ? 0xFFFF : 0;
}

uint16_t rowBytes(int width) {
  // Rounds up to whole bytes, then to an even count: 17 pixels at 1 bit need 3 bytes, so 4.
  const int bytes = (width + pixelLayout.pixelsPerByte - 1) >> pixelLayout.log2PixelsPerByte;
  return uint16_t((bytes + 1) & ~1);
}
