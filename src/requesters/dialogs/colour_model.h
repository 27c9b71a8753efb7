// The palette requester's colour arithmetic: palette entries as 6-bit components, the
// hexcone HSV model over them, the percentages the sliders show, and the spread of a run
// of colours between two ends.
//
// For conversion a nonzero 6-bit component c counts as 4c + 4 and zero as 0, so every
// component lies in 0..256. V = max - 1, S = (max - min) * 256 / max - 1 (0 for greys and
// black), and the hue runs 0..1535, 256 steps in each of the hexcone's six sectors. These
// steps are fine enough that every 6-bit colour comes back exactly from its HSV.
#pragma once

#include <cstdint>

#include "display/palette.h"

inline constexpr int kHueSteps = 1536;  // a full turn
inline constexpr int kHueSector = 256;

struct Hsv {
  int16_t h = 0;  // 0..1535
  int16_t s = 0;  // 0..255; 0: grey
  int16_t v = 0;  // 0..255; 0: black
};

Hsv rgbToHsv(PaletteEntry rgb);
// Components quantised to 6 bits and snapped for the palette hardware (paletteSnap);
// a hue outside 0..1535 is taken round the circle.
PaletteEntry hsvToRgb(Hsv hsv);

// The hue as a slider shows it, 0..255 (six steps each, rounded, 1533 and above wrapping
// to 0), and the hue a slider value stands for.
int hueShown(int h);
constexpr int hueOfShown(int shown) { return shown * 6; }

// Percentages: RGB components, saturation and value (0..255); the hue as shown (0..255).
constexpr int componentPercent(int v) { return (v * 100 + 228) / 256; }
constexpr int huePercent(int shown) { return (shown * 100 + 127) / 255; }

// Colours from..to (either order) become a run from colour `from` towards colour `to`:
// hue, saturation and value step evenly (the hue the shorter way round only when the ends
// lie more than 896 steps apart); a grey end takes the other's hue and a black end the
// other's saturation. Colour `to` keeps its value.
void spreadColours(PaletteEntry* palette, int from, int to);
