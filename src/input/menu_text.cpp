/*
 * Measures and draws menu text one character at a time. Both go through the same substitution and
 * advance widths, so a measured width matches what is drawn.
 */
#include "input/menu_text.h"

#include <cstring>

#include "display/char_draw.h"
#include "display/system_font.h"
#include "input/menu_records.h"
#include "raster/raster_draw.h"

namespace {

uint8_t shown(char c) { return c == MT_COLUMN ? ' ' : uint8_t(c); }

}  // namespace

int menuTextWidth(const char* begin, const char* end) {
  int width = 0;
  for (const char* c = begin; c < end; ++c) width += charAdvance(shown(*c));
  return width;
}

int menuTextWidth(const char* text) { return menuTextWidth(text, text + std::strlen(text)); }

bool menuFontFixed8() { return !largeInterfaceFont(); }

void menuTextDraw(Raster& r, int x, int y, const char* begin, const char* end, int colour) {
  PlotTarget port{&r, PLOT_REPLACE, uint16_t(colour)};
  PlotTarget* kept = plotTarget;
  // The target is a local, so the former one must be back in plotTarget before returning.
  plotTarget = &port;
  for (const char* c = begin; c < end; ++c) {
    drawChar(shown(*c), x, y);
    x += charAdvance(shown(*c));
  }
  plotTarget = kept;
}
