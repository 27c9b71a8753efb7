// Video BIOS function 10h: palette registers, overscan, blink and the DAC.
#include "machine/machine.h"
#include "machine/video/video.h"
#include "machine/video/video_bda.h"
#include "machine/video/video_bios.h"
#include "machine/video/vga_registers.h"

namespace machine {

namespace {
// Added to the CRTC index port this gives the input status port: 3D4h + 6 = 3DAh in colour, 3B4h +
// 6 = 3BAh in mono.
constexpr uint16_t kStatusFromIndex = 6;
constexpr int kPaletteTableBytes = vga::ac::kPaletteCount + 1;  // 16 registers and overscan

// Real-mode address, segment * 16 + offset: 1234h:0010h gives 12350h. The sum is 32 bits wide, so
// it does not wrap at 1 MB.
uint32_t farLinear(uint16_t seg, uint16_t off) { return (uint32_t(seg) << 4) + off; }
}  // namespace

// The index goes out without the palette address source bit, so the palette registers
// take the value, then the display is given back its palette.
void VideoBios::writeAttributeRegister(uint8_t index, uint8_t value) {
  // Index and value share one port, and a flip-flop decides which a write is. Reading the status
  // port resets it, so the next write is taken as an index.
  in(uint16_t(crtcPort() + kStatusFromIndex));
  out(vga::port::kAttribute, index);
  out(vga::port::kAttribute, value);
  out(vga::port::kAttribute, vga::ac::kPaletteAddressSource);
}

uint8_t VideoBios::readAttributeRegister(uint8_t index) {
  in(uint16_t(crtcPort() + kStatusFromIndex));
  out(vga::port::kAttribute, uint8_t(index | vga::ac::kPaletteAddressSource));
  const uint8_t value = in(vga::port::kAttributeRead);
  // Only an index was written, so the flip-flop now expects a value; this read puts it back for
  // whoever writes next.
  in(uint16_t(crtcPort() + kStatusFromIndex));
  return value;
}

// The DAC steps to its next entry after three bytes, so the index is set once: a count of 16 sends
// 48 bytes. Only the low byte of `first` counts, and a count of 0 sends no data.
void VideoBios::writeDacBlock(uint16_t first, uint16_t count, uint32_t from) {
  out(vga::port::kDacWriteIndex, uint8_t(first));
  for (uint32_t i = 0; i < uint32_t(count) * 3; ++i) out(vga::port::kDacData, m_.memory().read8(from + i));
}

void VideoBios::readDacBlock(uint16_t first, uint16_t count, uint32_t to) {
  out(vga::port::kDacReadIndex, uint8_t(first));
  for (uint32_t i = 0; i < uint32_t(count) * 3; ++i) m_.memory().write8(to + i, in(vga::port::kDacData));
}

// The 6845 cards' BIOSes have no function 10h, but for the Tandy's palette registers.
void VideoBios::palette(Regs& r) {
  using namespace vga;
  if (video_.adapter() == Adapter::tandy) {
    tandyPalette(r);
    return;
  }
  if (hasMc6845(video_.adapter())) return;
  const uint32_t table = farLinear(r.es, r.dx);
  switch (r.al()) {
    case 0x00:
      // Higher indexes are ignored, as they would reach the controller's other registers, such as
      // mode control.
      if (r.bl() < ac::kPaletteCount) writeAttributeRegister(r.bl(), r.bh());
      break;
    case 0x01: writeAttributeRegister(ac::kOverscan, r.bh()); break;
    case 0x02:
      for (uint8_t i = 0; i < ac::kPaletteCount; ++i) writeAttributeRegister(i, m_.memory().read8(table + i));
      writeAttributeRegister(ac::kOverscan, m_.memory().read8(table + ac::kPaletteCount));
      break;
    case 0x03: {
      // Read first, so that only the blink bit changes.
      const uint8_t mode = readAttributeRegister(ac::kModeControl);
      const bool blink = r.bl() != 0;
      writeAttributeRegister(ac::kModeControl, uint8_t(blink ? mode | ac::kModeBlink : mode & ~ac::kModeBlink));
      break;
    }
    case 0x07:
      if (r.bl() < ac::kPaletteCount) r.setBh(readAttributeRegister(r.bl()));
      break;
    case 0x08: r.setBh(readAttributeRegister(ac::kOverscan)); break;
    case 0x09:
      for (int i = 0; i < kPaletteTableBytes; ++i) {
        // Same layout as 02h reads: bytes 0 to 15 are the palette registers, byte 16 is overscan.
        const uint8_t index = i < ac::kPaletteCount ? uint8_t(i) : ac::kOverscan;
        m_.memory().write8(table + uint32_t(i), readAttributeRegister(index));
      }
      break;
    case 0x10:
      out(port::kDacWriteIndex, r.bl());
      // The DAC takes red, green, blue in that order, here from DH, CH and CL.
      out(port::kDacData, r.dh());
      out(port::kDacData, r.ch());
      out(port::kDacData, r.cl());
      break;
    case 0x12: writeDacBlock(r.bx, r.cx, table); break;
    case 0x15:
      out(port::kDacReadIndex, r.bl());
      r.setDh(in(port::kDacData));
      r.setCh(in(port::kDacData));
      r.setCl(in(port::kDacData));
      break;
    case 0x17: readDacBlock(r.bx, r.cx, table); break;
    case 0x18: out(port::kDacMask, r.bl()); break;
    case 0x19: r.setBl(in(port::kDacMask)); break;
    default: break;
  }
}

}  // namespace machine
