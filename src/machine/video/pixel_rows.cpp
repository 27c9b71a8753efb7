/*
 * Turns rows of small pixels into RGB. For each scan line lineStart gives the first byte, then
 * each pixel's bits are taken from one byte, or by planarValue from four planes, and looked up in
 * the 16 colours. The layout arrives ready made in PixelRows.
 */
#include "machine/video/pixel_rows.h"

#include "machine/video/palettes.h"
#include "machine/video/scan_layout.h"

namespace machine::vga {

namespace {
uint32_t lineStart(const PixelRows& p, int y) {
  if (p.linesPerRow <= 1) return p.startByte + uint32_t(y) * p.rowBytes;
  const auto row = uint32_t(y / p.linesPerRow);
  const auto line = uint32_t(y % p.linesPerRow);
  return p.startByte + row * p.rowBytes + line * kInterleaveBank;
}

uint8_t planarValue(const ScanSource& s, const PixelRows& p, uint32_t at, int bit) {
  uint8_t value = 0;
  for (uint32_t plane = 0; plane < 4; ++plane) {
    const uint8_t byte = s.memory[plane * s.planeBytes + at % p.span];
    value = uint8_t(value | ((byte >> bit) & 1) << plane);
  }
  return value;
}
}  // namespace

void scanPixelRows(const ScanSource& s, const PixelRows& p, const std::array<uint32_t, 16>& colours,
                   Frame& frame) {
  blankFrame(frame, p.width, p.height);
  const int bits = p.planar ? 1 : p.bitsPerPixel;
  const auto mask = uint8_t((1u << bits) - 1);
  uint32_t* out = frame.rgb.data();
  for (int y = 0; y < p.height; ++y) {
    const uint32_t line = lineStart(p, y);
    for (int x = 0; x < p.width; ++x) {
      const auto bitOffset = uint32_t(x * bits);
      const uint32_t at = line + bitOffset / 8;
      // Leftmost pixel highest: at 2 bits, x = 5 has bit offset 10, so byte 1 and shift 4.
      const int shift = 8 - bits - int(bitOffset % 8);
      const uint8_t value =
          p.planar ? planarValue(s, p, at, shift) : uint8_t((s.memory[at % p.span] >> shift) & mask);
      *out++ = colours[value];
    }
  }
}

uint32_t irgbColour(uint8_t irgb) {
  constexpr uint8_t kIntensity = 0x08;
  // Intensity moves from bit 3 to bit 4, where cgaColour expects it: 0Eh becomes 16h.
  const auto value = uint8_t((irgb & 0x07) | (irgb & kIntensity ? 0x10 : 0));
  return dacColourRgb(cgaColour(value));
}

}  // namespace machine::vga
