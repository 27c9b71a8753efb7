// The VESA modes of the Super-VGA: 256 colours one byte a pixel, or 16 colours in four
// planes, banked through the A000 window when they need more than 64 KB.
#pragma once

#include <cstdint>
#include <span>

#include "machine/video/vga_modes.h"

namespace machine::vga {

struct VesaMode {
  uint16_t number;
  uint16_t width;
  uint16_t height;
  uint8_t bitsPerPixel;   // 8: packed pixels, 4: four planes of 1 bit
  uint16_t bytesPerLine;  // of each plane in planar modes
  BiosMode bios;          // bios.number is the card's own mode number, kept in the data area

  bool planar() const { return bitsPerPixel == 4; }
  // Video memory the picture needs: one plane per quarter of the card's memory.
  uint32_t memoryNeeded() const { return uint32_t(bytesPerLine) * height * (planar() ? 4 : 1); }
  bool fits(uint32_t memoryBytes) const {
    return planar() ? uint32_t(bytesPerLine) * height <= memoryBytes / 4 : memoryNeeded() <= memoryBytes;
  }
};

std::span<const VesaMode> vesaModes();
// nullptr for a number that is no VESA mode of this card.
const VesaMode* findVesaMode(uint16_t number);

}  // namespace machine::vga
