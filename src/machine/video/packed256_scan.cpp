// 256 colours, one byte a pixel (mode 13h and the banked Super-VGA modes): the chained
// memory as the CPU sees it, rows read straight unless one wraps around the memory.
#include <array>

#include "machine/video/scan_family.h"
#include "machine/video/scan_layout.h"

namespace machine::vga {

namespace {
void scanPacked256(const ScanSource& s, Frame& frame) {
  const GraphicsLayout p = packedLayout(s.regs);
  blankFrame(frame, p.width, p.height);
  if (displayBlanked(s.regs)) return;
  std::array<uint32_t, 256> rgb{};
  for (int v = 0; v < 256; ++v) rgb[size_t(v)] = dacRgb(s.regs.dac, packedDacIndex(s.regs, uint8_t(v)));
  uint32_t* out = frame.rgb.data();
  const auto width = uint32_t(p.width);
  for (int y = 0; y < p.height; ++y) {
    const uint32_t row = (p.startByte + uint32_t(y) * p.rowBytes) % s.memoryBytes;
    if (row + width <= s.memoryBytes) {
      const uint8_t* in = s.memory + row;
      for (uint32_t x = 0; x < width; ++x) out[x] = rgb[in[x]];
    } else {
      for (uint32_t x = 0; x < width; ++x) out[x] = rgb[s.memory[(row + x) % s.memoryBytes]];
    }
    out += width;
  }
}
}  // namespace

const ScanFamily kPacked256Family{"packed 256 colours", false, scanPacked256};

}  // namespace machine::vga
