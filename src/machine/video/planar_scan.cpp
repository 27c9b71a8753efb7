// 16 colours in four planes (EGA and VGA modes 0Dh-12h, the planar Super-VGA modes):
// pixel x of a row takes bit 7 - x mod 8 of byte x / 8 of each plane, plane p giving
// colour bit p; the colour passes the plane enable and the palette registers.
#include <array>

#include "machine/video/scan_family.h"
#include "machine/video/scan_layout.h"

namespace machine::vga {

namespace {
// The eight bits of a plane byte spread to the low bit of eight bytes, leftmost first.
std::array<uint64_t, 256> spreadTable() {
  std::array<uint64_t, 256> t{};
  for (int b = 0; b < 256; ++b) {
    for (int i = 0; i < 8; ++i) {
      if (b & (0x80 >> i)) t[size_t(b)] |= uint64_t(1) << (8 * i);
    }
  }
  return t;
}

void scanPlanar(const ScanSource& s, Frame& frame) {
  static const std::array<uint64_t, 256> kSpread = spreadTable();
  const GraphicsLayout p = planarLayout(s.regs);
  blankFrame(frame, p.width, p.height);
  if (displayBlanked(s.regs)) return;
  const std::array<uint32_t, 16> colours = attributeColours(s, p.height);
  const uint8_t* plane[4] = {s.memory, s.memory + s.planeBytes, s.memory + 2 * s.planeBytes,
                             s.memory + 3 * s.planeBytes};
  uint32_t* out = frame.rgb.data();
  for (int y = 0; y < p.height; ++y) {
    const uint32_t row = p.startByte + uint32_t(y) * p.rowBytes;
    for (int x = 0; x < p.width; x += 8) {
      const uint32_t at = (row + uint32_t(x) / 8) % s.planeBytes;
      const uint64_t pixels = kSpread[plane[0][at]] | kSpread[plane[1][at]] << 1 | kSpread[plane[2][at]] << 2 |
                              kSpread[plane[3][at]] << 3;
      const int n = p.width - x < 8 ? p.width - x : 8;
      for (int i = 0; i < n; ++i) *out++ = colours[(pixels >> (8 * i)) & 0x0F];
    }
  }
}
}  // namespace

const ScanFamily kPlanar16Family{"planar 16 colours", false, scanPlanar};

}  // namespace machine::vga
