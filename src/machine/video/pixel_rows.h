// Rows of small pixels, as the CGA-style modes and the packed 16-colour Super-VGA mode lay
// them out: 1, 2 or 4 bits a pixel in one run of memory (leftmost pixel in the high
// bits), or a bit of each of four planes; the scan lines of a character row either follow
// each other or lie 8 KB apart (the CGA's two interleaved banks, the Hercules's and the
// Tandy's four). Each family works out the layout and the 16 colours from its registers.
#pragma once

#include <array>
#include <cstdint>

#include "machine/video/scan_family.h"

namespace machine::vga {

struct PixelRows {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 1;  // in one run; planar rows take one bit of each plane
  bool planar = false;
  int linesPerRow = 1;   // scan lines of a character row; line k lies k x 8 KB further on
  uint32_t startByte = 0;
  uint32_t rowBytes = 0;  // of a character row (of one plane)
  uint32_t span = 0;      // addresses wrap inside this many bytes: the memory, or a plane
};

inline constexpr uint32_t kInterleaveBank = 0x2000;

// Pixel values index `colours` (planar values are plane 0 in bit 0 ... plane 3 in bit 3).
void scanPixelRows(const ScanSource& s, const PixelRows& rows, const std::array<uint32_t, 16>& colours,
                   Frame& frame);

// The RGB of a 4-bit IRGB colour (bit 3 intensity), as a CGA monitor shows it.
uint32_t irgbColour(uint8_t irgb);

}  // namespace machine::vga
