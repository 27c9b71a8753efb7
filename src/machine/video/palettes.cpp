/*
 * Builds the DAC palettes from formulas and small tables, with components from 0 to 0x3F in the
 * order red, green, blue. Single-colour functions turn a digital colour value into a DAC colour,
 * and the palette functions fill their entries from them; entries not filled stay zero, which is
 * black.
 */
#include "machine/video/palettes.h"

#include <cstddef>

namespace machine::vga {

namespace {
// The two weights add up to 0x3F, the full level: 42 + 21 = 63.
constexpr uint8_t kTwoThirds = 0x2A;
constexpr uint8_t kOneThird = 0x15;

constexpr std::array<uint8_t, 16> kGreys = {0x00, 0x05, 0x08, 0x0B, 0x0E, 0x11, 0x14, 0x18,
                                            0x1C, 0x20, 0x24, 0x28, 0x2D, 0x32, 0x38, 0x3F};

// The five levels of a hue ring from its low to its high component, per intensity (high,
// medium, low) and saturation (high, medium, low).
constexpr uint8_t kRingLevels[9][5] = {
    {0x00, 0x10, 0x1F, 0x2F, 0x3F}, {0x1F, 0x27, 0x2F, 0x37, 0x3F}, {0x2D, 0x31, 0x36, 0x3A, 0x3F},
    {0x00, 0x07, 0x0E, 0x15, 0x1C}, {0x0E, 0x11, 0x15, 0x18, 0x1C}, {0x14, 0x16, 0x18, 0x1A, 0x1C},
    {0x00, 0x04, 0x08, 0x0C, 0x10}, {0x08, 0x0A, 0x0C, 0x0E, 0x10}, {0x0B, 0x0C, 0x0D, 0x0F, 0x10},
};
constexpr int kRingSize = 24;
constexpr int kRingFirst = 32;

// Hue h of a ring, starting at blue: red rises, blue falls, green rises, red falls, blue
// rises, green falls; six sides of four steps over levels 0..4.
DacColour ringColour(const uint8_t* level, int h) {
  // For h = 5 the side is 1 and the step 1, so red is high, green low and blue level[3]; in the
  // first ring that is {0x3F, 0x00, 0x2F}.
  const int side = h / 4;
  const int step = h % 4;
  const uint8_t up = level[step];
  const uint8_t down = level[4 - step];
  const uint8_t lo = level[0];
  const uint8_t hi = level[4];
  switch (side) {
    case 0: return {up, lo, hi};
    case 1: return {hi, lo, down};
    case 2: return {hi, up, lo};
    case 3: return {down, hi, lo};
    case 4: return {lo, hi, up};
    default: return {lo, down, hi};
  }
}
}  // namespace

DacColour egaColour(uint8_t value) {
  auto component = [value](int primaryBit, int secondaryBit) {
    // Bits 0-2 add two thirds and bits 3-5 one third: 0x14 has primary red and secondary green,
    // giving {0x2A, 0x15, 0x00}.
    return uint8_t(((value >> primaryBit) & 1) * kTwoThirds + ((value >> secondaryBit) & 1) * kOneThird);
  };
  return DacColour{component(2, 5), component(1, 4), component(0, 3)};
}

DacColour cgaColour(uint8_t value) {
  constexpr uint8_t kIntensity = 0x10;
  constexpr uint8_t kColourBits = 0x07;
  constexpr uint8_t kDarkYellow = 0x06;
  const uint8_t bright = value & kIntensity ? kOneThird : 0;
  auto component = [&](int bit) { return uint8_t(((value >> bit) & 1) * kTwoThirds + bright); };
  DacColour c{component(2), component(1), component(0)};
  // Halving green turns dark yellow into brown; the bright one, 0x16, stays {0x3F, 0x3F, 0x15}.
  if ((value & (kColourBits | kIntensity)) == kDarkYellow) c[1] = kOneThird;
  return c;
}

DacPalette cga200Palette() {
  DacPalette p{};
  // cgaColour ignores bits 3 and 5, so colours repeat: entry 8 equals entry 0.
  for (int i = 0; i < 64; ++i) p[size_t(i)] = cgaColour(uint8_t(i));
  return p;
}

DacPalette egaTextPalette() {
  DacPalette p{};
  for (int i = 0; i < 64; ++i) p[size_t(i)] = egaColour(uint8_t(i));
  return p;
}

DacPalette monoTextPalette() {
  DacPalette p{};
  for (int i = 0; i < 64; ++i) {
    // Bits 3 and 4 alone decide the grey: 0x08 gives 42, 0x10 gives 21, and 0x18 gives 63.
    const auto grey = uint8_t((i & 0x08 ? kTwoThirds : 0) + (i & 0x10 ? kOneThird : 0));
    p[size_t(i)] = DacColour{grey, grey, grey};
  }
  return p;
}

DacPalette vga256Palette() {
  DacPalette p{};
  for (size_t i = 0; i < 16; ++i) p[i] = egaColour(kEgaDefaultPalette[i]);
  for (size_t i = 0; i < 16; ++i) p[16 + i] = DacColour{kGreys[i], kGreys[i], kGreys[i]};
  for (int ring = 0; ring < 9; ++ring) {
    for (int h = 0; h < kRingSize; ++h) {
      // Nine rings of 24 fill entries 32 to 247; those above stay black.
      p[size_t(kRingFirst + ring * kRingSize + h)] = ringColour(kRingLevels[ring], h);
    }
  }
  return p;
}

}  // namespace machine::vga
