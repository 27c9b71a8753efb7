/*
 * Measures and stamps text in the current font, one character at a time. drawString hands each
 * character to drawChar and moves the pen by charAdvance, the same advance stringWidth adds up, so
 * measured and drawn widths agree. drawChar clips the glyph's cell to the port's raster and sends
 * the remaining rows through stampRow and fillRun as horizontal spans. The font and its spacing
 * come from systemFontState, the raster, colour and mode from plotTarget.
 */
#include "display/char_draw.h"

#include <algorithm>

#include "display/system_font.h"
#include "platform/machine_link.h"
#include "raster/raster_draw.h"
#include "raster/pixel_layout.h"
#include "raster/raster_rows.h"

namespace {

// Dereferences current without a test, so a font must be set before anything is measured.
const Font& font() { return *systemFontState.current; }

bool hasGlyph(uint8_t c) { return glyphWidth(font(), c) > 0; }

// The character that is drawn for c: a missing lowercase letter shows its capital.
uint8_t shownAs(uint8_t c) {
  if (!hasGlyph(c) && c >= 'a' && c <= 'z') return uint8_t(c - 'a' + 'A');
  return c;
}

int leftOffset(uint8_t c) {
  const FontSpacing* spacing = systemFontState.currentSpacing;
  return spacing ? spacing[c].leftOffset : 0;
}

bool stripInk(const Font& f, int row, int column) {
  // Strip rows lie rowBytes apart with the leftmost pixel in bit 7: column 13 is byte 1, bit 7 - 5
  // = 2.
  const uint8_t byte = peekByte(f.stripSeg, uint16_t(row * f.rowBytes + (column >> 3)));
  return (byte >> (7 - (column & 7))) & 1;
}

void fillRun(Raster& r, int x1, int x2, int y) {
  const uint16_t* pattern = colourPattern[plotTarget->colour & 0xFF];
  if (plotTarget->mode == PLOT_XOR) {
    spanXor(r, x1, x2, y, pattern);
  } else {
    spanFill(r, x1, x2, y, pattern);
  }
}

// One glyph row: every run of ink inside the clipped columns becomes one span.
void stampRow(Raster& r, const Font& f, uint8_t c, int x, int y, int row, const Rect& clip) {
  const int first = f.location[c];
  const int width = glyphWidth(f, c);
  int runStart = -1;
  // Goes one step past the glyph, where inside is false, so a run that reaches the last column is
  // still closed and filled.
  for (int i = 0; i <= width; ++i) {
    const int px = x + i;
    const bool inside = i < width && px >= clip.x && px <= rectRight(clip);
    const bool ink = inside && stripInk(f, row, first + i);
    if (ink && runStart < 0) runStart = px;
    if (!ink && runStart >= 0) {
      fillRun(r, runStart, px - 1, y);
      runStart = -1;
    }
  }
}

// The clip inside the port's raster, in the raster's own coordinates.
bool portClip(const Rect* clip, Rect& out) {
  const Raster& r = *plotTarget->raster;
  const Rect whole{0, 0, r.bounds.w, r.bounds.h};
  return rectIntersect(&out, whole, clip);
}

}  // namespace

int charAdvance(uint8_t c) {
  const FontSpacing* spacing = systemFontState.currentSpacing;
  const uint8_t shown = shownAs(c);
  return spacing ? spacing[shown].advance : glyphWidth(font(), shown);
}

int stringWidth(const char* text) {
  int width = 0;
  for (const char* p = text; p && *p; ++p) width += charAdvance(uint8_t(*p));
  return width;
}

int averageCharWidth() {
  int sum = 0;
  for (int c = 32; c <= 126; ++c) sum += charAdvance(uint8_t(c));
  // Rounds the mean of the 95 characters up: a sum of 761 gives 855 / 95 = 9, while 760 gives 8.
  return (sum + 94) / 95;
}

int fontHeight() { return font().height; }

void drawChar(uint8_t c, int x, int y, const Rect* clip) {
  if (!plotTarget || !plotTarget->raster || !systemFontState.current) return;
  const Font& f = font();
  const uint8_t shown = shownAs(c);
  const int gx = x + leftOffset(shown);
  Rect area;
  if (!portClip(clip, area)) return;
  Rect cell{int16_t(gx), int16_t(y), int16_t(glyphWidth(f, shown)), int16_t(f.height)};
  if (f.bitsPerPixel != 1 || f.stripSeg == 0 || !rectIntersect(&cell, cell, &area)) return;
  Raster& r = *plotTarget->raster;
  PointerExclusion exclusion(r, cell.x, cell.y, cell.w, cell.h);
  for (int row = cell.y - y; row < cell.y - y + cell.h; ++row) {
    // gx stays unclipped because stampRow counts strip columns from it; cell does the cutting.
    stampRow(r, f, shown, gx, y + row, row, cell);
  }
}

int drawString(const char* text, int x, int y, const Rect* clip) {
  for (const char* p = text; p && *p; ++p) {
    drawChar(uint8_t(*p), x, y, clip);
    x += charAdvance(uint8_t(*p));
  }
  return x;
}
