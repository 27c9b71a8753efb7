// The colour tables the video BIOS loads into the DAC at a mode set, 6 bits a component.
#pragma once

#include <array>
#include <cstdint>

namespace machine::vga {

using DacColour = std::array<uint8_t, 3>;
using DacPalette = std::array<DacColour, 256>;

// Colour text modes: the 64 colours of the EGA (bits 0-2 blue, green, red at two thirds,
// bits 3-5 the same at one third), the rest black.
DacPalette egaTextPalette();
// Monochrome text: bit 3 is the video signal, bit 4 intensity; the rest black.
DacPalette monoTextPalette();
// 256-colour modes: 16 colours of the EGA default palette, 16 greys, nine rings of 24
// hues (three intensities times three saturations), eight black.
DacPalette vga256Palette();

// The EGA's default palette registers: the 16 colours with dark yellow made brown.
inline constexpr std::array<uint8_t, 16> kEgaDefaultPalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

}  // namespace machine::vga
