/*
 * Works out each colour's replacement once and answers repeats from a table, which levelColours
 * empties when level or contrast differ from those it was filled for.
 */
#include "paint/fill_level.h"

#include <algorithm>

#include "page/page_document.h"
#include "paint/fill_type.h"
#include "paint/nearest_colour.h"

namespace {

struct LevelCache {
  int level = -1;
  int contrast = -1;
  bool known[256] = {};
  uint8_t colour[256] = {};
};
LevelCache cache;

// k and o are in 64ths, and 16383 >> 6 is 255. Level 150 with contrast 100 gives k = 64 and o =
// 4100, so 100 becomes 10500 >> 6 = 164.
int channel(int v, int k, int o) { return std::clamp(v * k + o, 0, 16383) >> 6; }

}  // namespace

uint8_t levelColour(int c, int level, int contrast) {
  const int k = (contrast * 64 + 50) / 100, o = (level - contrast) * 82;
  const PaletteEntry e = picture.palette[c & 0xFF];
  return nearestColour(channel(redOf(e), k, o), channel(greenOf(e), k, o), channel(blueOf(e), k, o));
}

void levelCacheForget() { cache = LevelCache{}; }

void levelColours(uint8_t* pixels, int n) {
  LevelCache& m = cache;
  const FillSettings& f = fillSettings;
  if (m.level != f.level || m.contrast != f.contrast) {
    m = LevelCache{};
    m.level = f.level;
    m.contrast = f.contrast;
  }
  for (int i = 0; i < n; ++i) {
    const uint8_t c = pixels[i];
    if (!m.known[c]) {
      m.colour[c] = levelColour(c, f.level, f.contrast);
      m.known[c] = true;
    }
    pixels[i] = m.colour[c];
  }
}
