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

// The blends of one paint colour over every colour, while nothing they depend on changes.
constexpr uint8_t kNotComputed = 254;
struct BlendTable {
  uint8_t result[256];
  int paint = -1;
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

// The table of one paint colour's blends, emptied when it was another's.
uint8_t* blendTableFor(int paint) {
  const int weight = paintModes.translucent ? paintModes.translucency : kOpaque + 1;
  if (table.paint != paint || table.weight != weight || table.colorize != paintModes.colorize) {
    std::memset(table.result, kNotComputed, sizeof table.result);
    table.paint = paint;
    table.weight = weight;
    table.colorize = paintModes.colorize;
  }
  return table.result;
}

uint8_t effectBlend(int paint, int old) {
  if (paintModes.translucent) return blendColour(paint, old, paintModes.translucency, 6);
  return blendColour(paint, old, 1, 0);
}

}  // namespace

void effectColours(int paint, uint8_t* pixels, int n) {
  uint8_t* results = blendTableFor(paint);
  for (int i = 0; i < n; ++i) {
    uint8_t& entry = results[pixels[i]];
    if (entry == kNotComputed) entry = effectBlend(paint, pixels[i]);
    pixels[i] = entry;
  }
}

void blendsForget() {
  table.paint = -1;
  nearestCacheForget();
}
