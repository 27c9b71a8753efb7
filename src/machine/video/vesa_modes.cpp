/*
 * Builds a constant table of modes at compile time and finds entries in it by a linear search on
 * the mode number. Each entry pairs the picture's size and depth with a BIOS record that points at
 * a shared register set.
 */
#include "machine/video/vesa_modes.h"

#include <array>

#include "machine/video/svga_registers.h"

namespace machine::vga {

namespace {

constexpr uint16_t kVesa = adapterBit(Adapter::vgaVesa);

constexpr VesaMode mode(uint16_t number, uint8_t own, uint16_t width, uint16_t height, uint8_t bits,
                        const ModeRegisters* regs) {
  const PixelForm form = bits == 4 ? PixelForm::planar : PixelForm::packed;
  // Planar lines count one plane's bytes: 800 pixels take 100 bytes at 4 bits, 800 bytes at 8.
  const auto bytesPerLine = uint16_t(bits == 4 ? width / 8 : width);
  return VesaMode{number, width, height, bits, bytesPerLine, superVgaBiosMode(own, width, height, form, regs, kVesa)};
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
    // The pointer leads into the static table, so it stays valid and must not be freed.
    if (m.number == number) return &m;
  }
  return nullptr;
}

}  // namespace machine::vga
