#include "paint/colour_blend.h"

#include <algorithm>
#include <cstring>

#include "page/page_document.h"
#include "paint/nearest_colour.h"
#include "paint/paint_mode.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb rgbOf(int index) {
  const PaletteEntry c = picture.palette[index & 0xFF];
  return {redOf(c), greenOf(c), blueOf(c)};
}

bool same(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The paint colour's hue at the brightness (the brightest channel) of the colour under it.
Rgb colorized(const Rgb& c, const Rgb& under) {
  const int v = std::max({under.r, under.g, under.b});
  const int m = std::max({c.r, c.g, c.b});
  if (m == 0) return {v, v, v};
  return {c.r * v / m, c.g * v / m, c.b * v / m};
}

// The blends of every paint colour over every colour, while nothing they depend on changes.
constexpr uint8_t kNotComputed = 254;
struct BlendTable {
  uint8_t result[256][256];  // [paint][under]
  bool valid = false;
  int weight = -1;  // the translucency weight, or kOpaque + 1 for colorize alone
  bool colorize = false;
};
BlendTable table;

}  // namespace

uint8_t blendColour(int paint, int old, int weight, int shift) {
  const Rgb p = rgbOf(paint), o = rgbOf(old);
  Rgb c = p;
  if (shift > 0) {
    const int rest = (1 << shift) - weight;
    c = {(weight * p.r + rest * o.r) >> shift, (weight * p.g + rest * o.g) >> shift, (weight * p.b + rest * o.b) >> shift};
  }
  if (paintModes.colorize) c = colorized(c, o);
  if (same(c, o)) return uint8_t(old);
  if (same(c, p)) return uint8_t(paint);
  return nearestColour(c.r, c.g, c.b);
}

namespace {

// The table emptied when the weight or the switches changed since it was filled.
void tableFollowEffects() {
  const int weight = paintModes.translucent ? paintModes.translucency : kOpaque + 1;
  if (table.valid && table.weight == weight && table.colorize == paintModes.colorize) return;
  std::memset(table.result, kNotComputed, sizeof table.result);
  table.valid = true;
  table.weight = weight;
  table.colorize = paintModes.colorize;
}

uint8_t effectBlend(int paint, int old) {
  uint8_t& entry = table.result[paint & 0xFF][old & 0xFF];
  if (entry != kNotComputed) return entry;
  entry = paintModes.translucent ? blendColour(paint, old, paintModes.translucency, 6) : blendColour(paint, old, 1, 0);
  return entry;
}

}  // namespace

void effectColours(int paint, uint8_t* pixels, int n) {
  tableFollowEffects();
  for (int i = 0; i < n; ++i) pixels[i] = effectBlend(paint, pixels[i]);
}

void effectColoursEach(const uint8_t* paint, uint8_t* pixels, int n) {
  tableFollowEffects();
  for (int i = 0; i < n; ++i) pixels[i] = effectBlend(paint[i], pixels[i]);
}

void blendsForget() {
  table.valid = false;
  nearestCacheForget();
}
