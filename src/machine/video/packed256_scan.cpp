// 256 colours, one byte a pixel (mode 13h): the chained memory as the CPU sees it.
#include <array>

#include "machine/video/scan_family.h"
#include "machine/video/scan_layout.h"

namespace machine::vga {

namespace {
void scanPacked256(const ScanSource& s, Frame& frame) {
  const PackedLayout p = packedLayout(s.regs);
  blankFrame(frame, p.width, p.height);
  if (displayBlanked(s.regs)) return;
  std::array<uint32_t, 256> rgb{};
  for (int v = 0; v < 256; ++v) rgb[size_t(v)] = dacRgb(s.regs.dac, packedDacIndex(s.regs, uint8_t(v)));
  uint32_t* out = frame.rgb.data();
  for (int y = 0; y < p.height; ++y) {
    const uint32_t row = p.startByte + uint32_t(y) * p.rowBytes;
    for (int x = 0; x < p.width; ++x) *out++ = rgb[s.memory[(row + uint32_t(x)) % s.memoryBytes]];
  }
}
}  // namespace

const ScanFamily kPacked256Family{"packed 256 colours", false, scanPacked256};

}  // namespace machine::vga
