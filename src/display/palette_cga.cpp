#include "display/palette_cga.h"

#include "platform/video_bios.h"

namespace {

constexpr uint8_t kBackground = 0;
constexpr uint8_t kPalette = 1;
constexpr uint8_t kIntensePalette = 0x10;  // with the background: the bright palette
constexpr PaletteEntry kPalette0[3] = {0x55FF55, 0xFF5555, 0xFFFF55};

// Colours read from files come snapped to what a 6-bit component keeps (paletteSnap):
// a picture in palette 0's colours names them as the hardware shows them.
PaletteEntry snapped(PaletteEntry c) { return paletteSnap(int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)); }

}  // namespace

void cgaPaletteSetEntry(int index, PaletteEntry rgb) {
  if (index == 0) {
    videoSetColourSelect(kBackground, uint8_t(nearestStandardColour(rgb) | kIntensePalette));
    return;
  }
  if (index > 3) return;
  videoSetColourSelect(kPalette, snapped(rgb) == snapped(kPalette0[index - 1]) ? 0 : 1);
}
