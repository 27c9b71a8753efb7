#include "machine/video/vesa_modes.h"

#include <array>

namespace machine::vga {

namespace {
constexpr uint8_t kOverflowDisplayEnd8 = 0x02;
constexpr uint8_t kOverflowDisplayEnd9 = 0x40;
constexpr uint8_t kOverflowFixed = 0x10;  // line compare bit 8: the split never happens

// The registers of a Super-VGA mode, from its size alone: a packed mode shows one byte
// per two dot clocks from double-word addresses, a planar one a bit per dot clock from
// byte addresses. Timing registers only have to be plausible; the scan-out reads the
// display ends, the offset and the addressing.
constexpr ModeRegisters superVgaRegisters(int width, int height, bool planar) {
  const int characters = (planar ? width : width * 2) / 8;
  const int lastLine = height - 1;
  const int offset = planar ? width / 16 : width / 8;
  ModeRegisters r{};
  r.misc = 0xE3;
  r.seq = {0x01, 0x0F, 0x00, uint8_t(planar ? 0x06 : 0x0E)};
  r.crtc = {uint8_t(characters + 4), uint8_t(characters - 1), uint8_t(characters), 0x82,
            uint8_t(characters + 2), 0x80, uint8_t(lastLine + 40), 0x00, 0x00, 0x40, 0x00, 0x00, 0x00,
            0x00, 0x00, 0x00, uint8_t(lastLine + 10), 0x8C, uint8_t(lastLine), uint8_t(offset),
            uint8_t(planar ? 0x00 : 0x40), uint8_t(lastLine + 7), 0x04, uint8_t(planar ? 0xE3 : 0xA3), 0xFF};
  r.crtc[crtc::kOverflow] = uint8_t(kOverflowFixed | (lastLine & 0x100 ? kOverflowDisplayEnd8 : 0) |
                                    (lastLine & 0x200 ? kOverflowDisplayEnd9 : 0));
  if (planar) {
    r.ac = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A,
            0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x01, 0x00, 0x0F, 0x00, 0x00};
    r.gc = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x0F, 0xFF};
  } else {
    r.ac = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
            0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x41, 0x00, 0x0F, 0x00, 0x00};
    r.gc = {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x05, 0x0F, 0xFF};
  }
  return r;
}

constexpr ModeRegisters k640x400x256 = superVgaRegisters(640, 400, false);
constexpr ModeRegisters k640x480x256 = superVgaRegisters(640, 480, false);
constexpr ModeRegisters k800x600x16 = superVgaRegisters(800, 600, true);
constexpr ModeRegisters k800x600x256 = superVgaRegisters(800, 600, false);
constexpr ModeRegisters k1024x768x16 = superVgaRegisters(1024, 768, true);
constexpr ModeRegisters k1024x768x256 = superVgaRegisters(1024, 768, false);

constexpr uint16_t kSegment = 0xA000;
constexpr uint16_t kCursor = 0x0607;
constexpr uint16_t kVesa = adapterBit(Adapter::vgaVesa);

constexpr VesaMode mode(uint16_t number, uint8_t own, uint16_t width, uint16_t height, uint8_t bits,
                        const ModeRegisters* regs) {
  const auto bytesPerLine = uint16_t(bits == 4 ? width / 8 : width);
  const uint32_t clear = uint32_t(bytesPerLine) * height;
  const ModePalette palette = bits == 4 ? ModePalette::egaText : ModePalette::vga256;
  return VesaMode{number, width, height, bits, bytesPerLine,
                  BiosMode{own, false, kSegment, uint16_t(width / 8), uint8_t(height / 16), 16, 0, clear, kCursor,
                           palette, regs, kVesa}};
}

constexpr std::array<VesaMode, 7> kVesaModes = {
    mode(0x100, 0x5C, 640, 400, 8, &k640x400x256),   mode(0x101, 0x5D, 640, 480, 8, &k640x480x256),
    mode(0x102, 0x58, 800, 600, 4, &k800x600x16),    mode(0x103, 0x5E, 800, 600, 8, &k800x600x256),
    mode(0x104, 0x5F, 1024, 768, 4, &k1024x768x16),  mode(0x105, 0x60, 1024, 768, 8, &k1024x768x256),
    mode(0x06A, 0x6A, 800, 600, 4, &k800x600x16),
};
}  // namespace

std::span<const VesaMode> vesaModes() { return kVesaModes; }

const VesaMode* findVesaMode(uint16_t number) {
  for (const VesaMode& m : kVesaModes) {
    if (m.number == number) return &m;
  }
  return nullptr;
}

}  // namespace machine::vga
