/*
 * Draws one character on the working surface, row by row. drawTextChar clips the cell from
 * textCell to the visible page, fetches each glyph row, lets styleRow build the styled line and
 * stampRow paint its ink as spans. Blank pixels are not painted, so the background shows through.
 * The line is styled over its full width even when partly clipped, because the styles look at
 * neighbouring columns.
 */
#include "text/text_draw.h"

#include <algorithm>
#include <cstring>

#include "paint/fixed_background.h"
#include "paint/surface.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "raster/raster_rows.h"
#include "text/glyph_rows.h"
#include "text/text_measure.h"
#include "text/text_state.h"

namespace {

// The size of the line buffer; textCell limits cell widths to it, which keeps styleRow inside.
constexpr int kMostCell = kMostGlyphWidth * 2 + 16;

struct RowJob {
  int width;       // glyph columns
  int cellWidth;   // with the extra width
  int height;
  uint16_t style;
  bool colour;     // a multi-colour glyph
};

// Where the glyph has no ink in a column nor beside it, the bottom row becomes ink.
void underline(const uint8_t* glyph, uint8_t* line, int width) {
  for (int x = 0; x < width; ++x) {
    // Tests the untouched glyph, not the line being written, so new ink does not count as a
    // neighbour: 0 0 0 1 0 0 becomes 1 1 0 1 0 1.
    const bool near = (x > 0 && glyph[x - 1]) || glyph[x] || (x + 1 < width && glyph[x + 1]);
    if (!near) line[x] = 1;
  }
}

void smear(uint8_t* line, int width, int times) {
  for (int t = 0; t < times; ++t) {
    // Right to left, so each pass widens the ink by just one pixel: 1 0 0 0 after two passes is 1
    // 1 1 0.
    for (int x = width - 1; x > 0; --x) line[x] = uint8_t(line[x] | line[x - 1]);
  }
}

void shiftRight(uint8_t* line, int width, int by) {
  // Right to left as well, since the line is shifted in place and each source must be read before
  // it is overwritten.
  for (int x = width - 1; x >= 0; --x) line[x] = x >= by ? line[x - by] : 0;
}

void styleRow(const RowJob& j, int row, const uint8_t* glyph, uint8_t* line) {
  std::memset(line, 0, size_t(j.cellWidth));
  std::memcpy(line, glyph, size_t(j.width));
  if (!j.colour && (j.style & STYLE_UNDERLINE) && row == j.height - 1) underline(glyph, line, j.width);
  if (!j.colour && (j.style & STYLE_BOLD)) smear(line, j.cellWidth, boldExtra(j.style));
  if ((j.style & STYLE_ITALIC) && j.height >= 3 && row <= j.height - 3) {
    // The shift shrinks by one pixel every two rows. At height 16 row 0 moves 7, row 13 moves 1
    // and the last two rows stay; 7 is also what italicExtra adds to the cell.
    shiftRight(line, j.cellWidth, (j.height - 3 - row + 2) / 2);
  }
}

uint16_t pixelColour(uint8_t v, bool colour, uint16_t drawing) {
  if (!colour) return drawing;
  const uint16_t last = uint16_t(pixelLayout.colourCount - 1);
  // The glyph's value replaces the low four bits: drawing 0x35 with value 7 gives 0x37. The last
  // colour is kept whole for all ink.
  return drawing == last ? last : uint16_t((drawing & 0xF0) | v);
}

// Runs of one colour inside [from, to) become spans of the screen row.
void stampRow(const uint8_t* line, int x, int from, int to, int screenY, bool colour, uint16_t drawing) {
  Raster& screen = surfaceRaster();
  for (int i = from; i < to;) {
    if (!line[i]) {
      ++i;
      continue;
    }
    int end = i + 1;
    while (end < to && line[end] == line[i]) ++end;
    const int sx = x + i + surface.offsetX;
    spanFill(screen, sx, sx + end - i - 1, screenY, colourPattern[pixelColour(line[i], colour, drawing) & 0xFF]);
    // Over a fixed background the glyph is painted foreground.
    markForeground(x + i, x + end - 1, screenY - surface.offsetY, true);
    i = end;
  }
}

}  // namespace

Rect textCell(uint8_t c, int x, int y, uint16_t style) {
  const uint8_t shown = shownChar(c);
  const int width = glyphColumns(shown) + boldExtra(style) + italicExtra(style);
  return Rect{int16_t(x), int16_t(y), int16_t(std::min(width, kMostCell)), int16_t(currentFont().height)};
}

Rect drawTextChar(uint8_t c, int x, int y, uint16_t style, uint16_t colour) {
  const uint8_t shown = shownChar(c);
  const Rect cell = textCell(c, x, y, style);
  Rect drawn;
  if (!rectIntersect(&drawn, cell, &surface.visible)) return Rect{};
  const RowJob job{glyphColumns(shown), cell.w, cell.h, style, currentFont().bitsPerPixel == 4};
  PointerExclusion exclusion(surfaceRaster(), drawn.x + surface.offsetX, drawn.y + surface.offsetY,
                             drawn.w, drawn.h);
  static uint8_t glyph[kMostGlyphWidth], line[kMostCell];
  // Starts at the first visible row of the cell; rows clipped at the top are not fetched.
  for (int row = drawn.y - y; row < drawn.y - y + drawn.h; ++row) {
    if (!glyphRow(shown, row, glyph)) break;
    styleRow(job, row, glyph, line);
    stampRow(line, x, drawn.x - x, drawn.x - x + drawn.w, y + row + surface.offsetY, job.colour, colour);
  }
  damageNotify(drawn);
  return drawn;
}
