#include "requesters/dialogs/colour_model.h"

#include <algorithm>

namespace {

constexpr int kShortenAbove = 896;

// A component of an entry in conversion units: 0, or 4c + 4 for the 6-bit value c.
int units(uint8_t component) {
  const int c = component >> 2;
  return c ? 4 * c + 4 : 0;
}

// Back to 6 bits, to the nearest step.
int sixBits(int u) { return u <= 2 ? 0 : std::min(63, (u - 2) / 4); }

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// Rounded to the nearest integer, halves away from zero; den > 0.
int roundDiv(int num, int den) {
  return num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
}

int wrapHue(int h) { return ((h % kHueSteps) + kHueSteps) % kHueSteps; }

// The sector and the distance e into it: even sectors count up from the smallest
// component, odd ones down from the largest.
struct SectorPlace {
  int sector;
  int e;
};

SectorPlace sectorOf(int r, int g, int b, int max, int min) {
  if (r == max) return b == min ? SectorPlace{0, g - min} : SectorPlace{5, max - b};
  if (g == max) return b == min ? SectorPlace{1, max - r} : SectorPlace{2, b - min};
  return r == min ? SectorPlace{3, max - g} : SectorPlace{4, r - min};
}

}  // namespace

Hsv rgbToHsv(PaletteEntry rgb) {
  const int r = units(redOf(rgb));
  const int g = units(greenOf(rgb));
  const int b = units(blueOf(rgb));
  const int max = std::max({r, g, b});
  const int min = std::min({r, g, b});
  Hsv hsv;
  if (max == 0) return hsv;
  hsv.v = int16_t(max - 1);
  const int d = max - min;
  if (d == 0) return hsv;
  hsv.s = int16_t(d * 256 / max - 1);
  const SectorPlace place = sectorOf(r, g, b, max, min);
  // 256 / d >= 1, so the step into the sector tells e apart exactly.
  hsv.h = int16_t(wrapHue(place.sector * kHueSector + place.e * kHueSector / d));
  return hsv;
}

PaletteEntry hsvToRgb(Hsv hsv) {
  const int v = std::clamp(int(hsv.v), 0, 255);
  const int s = std::clamp(int(hsv.s), 0, 255);
  const int max = v ? v + 1 : 0;
  int r = max, g = max, b = max;
  if (max && s) {
    const int d = ceilDiv((s + 1) * max, 256);
    const int min = max - d;
    const int h = wrapHue(hsv.h);
    const int sector = h / kHueSector;
    const int e = ceilDiv((h % kHueSector) * d, kHueSector);
    const int rising = min + e;
    const int falling = max - e;
    switch (sector) {
      case 0: r = max, g = rising, b = min; break;
      case 1: r = falling, g = max, b = min; break;
      case 2: r = min, g = max, b = rising; break;
      case 3: r = min, g = falling, b = max; break;
      case 4: r = rising, g = min, b = max; break;
      default: r = max, g = min, b = falling; break;
    }
  }
  return paletteSnap(4 * sixBits(r), 4 * sixBits(g), 4 * sixBits(b));
}

int hueShown(int h) { return (wrapHue(h) + 3) / 6 % 256; }

void spreadColours(PaletteEntry* palette, int from, int to) {
  const int n = to - from;
  if (n == 0) return;
  Hsv start = rgbToHsv(palette[from]);
  Hsv end = rgbToHsv(palette[to]);
  if (start.s == 0) start.h = end.h;
  if (end.s == 0) end.h = start.h;
  if (start.v == 0) start.s = end.s;
  if (end.v == 0) end.s = start.s;
  int dh = end.h - start.h;
  if (dh > kShortenAbove) dh -= kHueSteps;
  if (dh < -kShortenAbove) dh += kHueSteps;
  const int ds = end.s - start.s;
  const int dv = end.v - start.v;
  const int count = n > 0 ? n : -n;
  const int step = n > 0 ? 1 : -1;
  for (int k = 0; k < count; ++k) {
    Hsv at;
    at.h = int16_t(wrapHue(start.h + roundDiv(dh * k, count)));
    at.s = int16_t(start.s + roundDiv(ds * k, count));
    at.v = int16_t(start.v + roundDiv(dv * k, count));
    palette[from + step * k] = hsvToRgb(at);
  }
}
