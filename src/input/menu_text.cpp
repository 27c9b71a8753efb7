// Until the System font's text drawing exists, the built-in 8 x 8 glyphs, pixel by pixel.
#include "input/menu_text.h"

#include <cstring>

#include "display/glyph8.h"
#include "input/menu_records.h"
#include "raster/raster_draw.h"
#include "raster/raster_rows.h"

namespace {

constexpr int kGlyphSize = 8;

uint8_t shown(char c) { return c == MT_COLUMN ? ' ' : uint8_t(c); }

}  // namespace

int menuTextWidth(const char* begin, const char* end) { return int(end - begin) * kGlyphSize; }

int menuTextWidth(const char* text) { return menuTextWidth(text, text + std::strlen(text)); }

bool menuFontFixed8() { return true; }

void menuTextDraw(Raster& r, int x, int y, const char* begin, const char* end, int colour) {
  PointerExclusion exclusion(r, x, y, menuTextWidth(begin, end), kGlyphSize);
  for (const char* c = begin; c < end; ++c, x += kGlyphSize) {
    const uint8_t* rows = glyph8Rows(shown(*c));
    for (int k = 0; k < kGlyphSize; ++k) {
      for (int b = 0; b < kGlyphSize; ++b) {
        if (!(rows[k] & (0x80 >> b))) setPixel(r, x + b, y + k, colour);
      }
    }
  }
}
