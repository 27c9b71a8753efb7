// The VGA registers of a Super-VGA mode, worked out from its size and pixel form, shared
// by the VESA BIOS and the card-specific BIOSes.
#pragma once

#include "machine/video/vga_modes.h"

namespace machine::vga {

enum class PixelForm : uint8_t {
  packed,   // one byte a pixel, two dot clocks each, from double-word addresses
  planar,   // a bit of each of four planes a pixel, one dot clock, from byte addresses
  nibbles,  // two 4-bit pixels a byte, one dot clock each, from double-word addresses
};

// Timing registers only have to be plausible; the scan-out reads the display ends, the
// offset and the addressing.
constexpr ModeRegisters superVgaRegisters(int width, int height, PixelForm form) {
  constexpr uint8_t kOverflowDisplayEnd8 = 0x02;
  constexpr uint8_t kOverflowDisplayEnd9 = 0x40;
  constexpr uint8_t kOverflowFixed = 0x10;  // line compare bit 8: the split never happens
  const bool planar = form == PixelForm::planar;
  const int characters = (form == PixelForm::packed ? width * 2 : width) / 8;
  const int lastLine = height - 1;
  // CRTC addresses per row: bytes / 8 in double-word mode, bytes / 2 in byte mode.
  const int offset = form == PixelForm::packed ? width / 8 : width / 16;
  ModeRegisters r{};
  r.misc = 0xE3;
  r.seq = {0x01, 0x0F, 0x00, uint8_t(planar ? 0x06 : 0x0E)};
  r.crtc = {uint8_t(characters + 4), uint8_t(characters - 1), uint8_t(characters), 0x82,
            uint8_t(characters + 2), 0x80, uint8_t(lastLine + 40), 0x00, 0x00, 0x40, 0x00, 0x00, 0x00,
            0x00, 0x00, 0x00, uint8_t(lastLine + 10), 0x8C, uint8_t(lastLine), uint8_t(offset),
            uint8_t(planar ? 0x00 : 0x40), uint8_t(lastLine + 7), 0x04, uint8_t(planar ? 0xE3 : 0xA3), 0xFF};
  r.crtc[crtc::kOverflow] = uint8_t(kOverflowFixed | (lastLine & 0x100 ? kOverflowDisplayEnd8 : 0) |
                                    (lastLine & 0x200 ? kOverflowDisplayEnd9 : 0));
  if (form == PixelForm::packed) {
    r.ac = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
            0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x41, 0x00, 0x0F, 0x00, 0x00};
    r.gc = {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x05, 0x0F, 0xFF};
  } else {
    r.ac = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A,
            0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x01, 0x00, 0x0F, 0x00, 0x00};
    r.gc = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x0F, 0xFF};
  }
  return r;
}

// The registers of the usual Super-VGA sizes.
inline constexpr ModeRegisters k640x400x256 = superVgaRegisters(640, 400, PixelForm::packed);
inline constexpr ModeRegisters k640x480x256 = superVgaRegisters(640, 480, PixelForm::packed);
inline constexpr ModeRegisters k800x600x16 = superVgaRegisters(800, 600, PixelForm::planar);
inline constexpr ModeRegisters k800x600x256 = superVgaRegisters(800, 600, PixelForm::packed);
inline constexpr ModeRegisters k1024x768x16 = superVgaRegisters(1024, 768, PixelForm::planar);
inline constexpr ModeRegisters k1024x768x256 = superVgaRegisters(1024, 768, PixelForm::packed);

// The BIOS record of a Super-VGA mode: `number` is the card's own mode number, kept in
// the data area; `adapters` the kinds whose BIOS has it.
constexpr BiosMode superVgaBiosMode(uint8_t number, int width, int height, PixelForm form,
                                    const ModeRegisters* regs, uint16_t adapters) {
  constexpr uint16_t kSegment = 0xA000;
  constexpr uint16_t kCursor = 0x0607;
  const int bytesPerLine = form == PixelForm::packed ? width : form == PixelForm::planar ? width / 8 : width / 2;
  const uint32_t clear = uint32_t(bytesPerLine) * uint32_t(height);
  const ModePalette palette = form == PixelForm::packed ? ModePalette::vga256 : ModePalette::egaText;
  return BiosMode{number, false, kSegment, uint16_t(width / 8), uint8_t(height / 16), 16, 0, clear, kCursor,
                  palette, regs, adapters};
}

}  // namespace machine::vga
