// The colour tables the video BIOS loads into the DAC at a mode set, 6 bits a component.
#pragma once

#include <array>
#include <cstdint>

namespace machine::vga {

using DacColour = std::array<uint8_t, 3>;
using DacPalette = std::array<DacColour, 256>;

// An EGA palette value as a 350-line monitor shows it: bits 0-2 blue, green, red at two
// thirds, bits 3-5 the same at one third.
DacColour egaColour(uint8_t value);
// The same on a 200-line (CGA) monitor: bits 0-2 the colour, bit 4 intensity, dark yellow
// made brown; bits 3 and 5 are not wired.
DacColour cgaColour(uint8_t value);

// Colour text modes: the 64 colours of the EGA (bits 0-2 blue, green, red at two thirds,
// bits 3-5 the same at one third), the rest black.
DacPalette egaTextPalette();
// The 200-line 16-colour modes: the 64 values as a CGA monitor shows them.
DacPalette cga200Palette();
// Monochrome text: bit 3 is the video signal, bit 4 intensity; the rest black.
DacPalette monoTextPalette();
// 256-colour modes: 16 colours of the EGA default palette, 16 greys, nine rings of 24
// hues (three intensities times three saturations), eight black.
DacPalette vga256Palette();

// The EGA's default palette registers: the 16 colours with dark yellow made brown.
inline constexpr std::array<uint8_t, 16> kEgaDefaultPalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

}  // namespace machine::vga
