// What the VGA registers say about the picture: text geometry, the 256-colour geometry,
// and the colour path from a pixel or attribute value through the attribute controller
// and the DAC to RGB. Everything the scan-out shows is derived here, never remembered
// from the mode number, so a program that reprograms the registers sees the result.
#pragma once

#include <array>
#include <cstdint>

#include "machine/video/vga_registers.h"

namespace machine::vga {

struct TextLayout {
  int columns = 0;
  int rows = 0;
  int cellWidth = 0;   // 8 or 9 dots
  int cellHeight = 0;  // scan lines per row of characters
  uint32_t startByte = 0;  // first cell in video memory (character, attribute)
  uint32_t rowBytes = 0;
  int underlineLine = -1;  // scan line of the underline attribute, -1 for none
  bool lineGraphics = false;
  bool blink = false;  // attribute bit 7 blinks instead of brightening the background
};

// A graphics picture: its size in pixels and where its rows lie in video memory (in
// bytes of the linear memory, or of each plane).
struct GraphicsLayout {
  int width = 0;
  int height = 0;
  uint32_t startByte = 0;
  uint32_t rowBytes = 0;
};

bool graphicsMode(const Registers& r);
// Scan lines of one character row (max scan line + 1).
int scanLinesPerRow(const Registers& r);
// The CPU reaches four planes (neither chained nor odd/even).
bool planarAddressing(const Registers& r);
bool eightBitColour(const Registers& r);
// Scan lines shown per frame, and the width in dot clocks.
int shownLines(const Registers& r);
int shownDots(const Registers& r);
TextLayout textLayout(const Registers& r);
GraphicsLayout packedLayout(const Registers& r);  // one byte a pixel, two dot clocks
GraphicsLayout planarLayout(const Registers& r);  // one dot clock a pixel

// A 6-bit DAC value on the 8-bit scale.
constexpr uint8_t dacTo8Bit(uint8_t v) { return uint8_t((v * 255 + 31) / 63); }
// The RGB (0x00RRGGBB) of 6-bit red, green and blue.
constexpr uint32_t dacColourRgb(const std::array<uint8_t, 3>& c) {
  return uint32_t(dacTo8Bit(c[0])) << 16 | uint32_t(dacTo8Bit(c[1])) << 8 | dacTo8Bit(c[2]);
}
// The RGB (0x00RRGGBB) of a pixel value after the DAC mask.
uint32_t dacRgb(const Dac& dac, uint8_t value);
// The 6-bit palette register value of a 4-bit colour, after the colour plane enable.
uint8_t egaPaletteValue(const Registers& r, uint8_t colour);
// The DAC index of a 4-bit colour through the palette registers and colour select.
uint8_t attributeDacIndex(const Registers& r, uint8_t colour);
// The DAC index of an 8-bit pixel: each nibble goes through the palette registers.
uint8_t packedDacIndex(const Registers& r, uint8_t pixel);
// The display is blanked while the palette address source bit is clear.
bool displayBlanked(const Registers& r);

}  // namespace machine::vga
