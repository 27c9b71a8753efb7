// The pixel format of the current screen format, fixed when the format is chosen, and the
// tables every block operation takes its masks and fill words from. Pixels run MSB-first
// inside a byte, bytes left to right; words are fetched little-endian, so the per-pixel
// masks are expressed on words as they come out of memory.
#pragma once

#include <cstdint>

struct PixelLayout {
  uint16_t bitsPerPixel = 0;  // inside one plane: 1, 2, 4 or 8
  uint16_t planeCount = 0;    // of every page-like raster: 1 or 4
  uint16_t pixelsPerWord = 0;
  uint16_t pixelsPerByte = 0;
  uint16_t log2BitsPerPixel = 0;
  uint16_t log2PixelsPerWord = 0;
  uint16_t log2PixelsPerByte = 0;
  uint16_t colourCount = 0;  // 2, 4, 16 or 256
  bool chunky256 = false;    // one byte per pixel
  uint16_t pixelMask[16] = {};   // pixel k of a word
  uint8_t pixelShift[16] = {};
};

extern PixelLayout pixelLayout;
// Fill word of colour c in plane p.
extern uint16_t colourPattern[256][4];

extern const uint16_t leftEdgeMask[16];   // pixels from bit index b to the word's end
extern const uint16_t rightEdgeMask[16];  // pixels from the word's start to bit index b
extern const uint8_t bitOf[8];            // 128, 64, ... 1

void pixelLayoutInit(int bitsPerPixel, int planeCount);

inline int pixelBitIndex(int x) {
  return (x & (pixelLayout.pixelsPerWord - 1)) << pixelLayout.log2BitsPerPixel;
}
inline int wordIndex(int x) { return x >> pixelLayout.log2PixelsPerWord; }

// Bytes of one row of one plane: whole 16-bit words.
uint16_t rowBytes(int width);
// One bit per pixel, whole words.
inline uint16_t maskRowBytes(int width) { return uint16_t(((width + 15) >> 4) * 2); }
