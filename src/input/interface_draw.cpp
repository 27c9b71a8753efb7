/*
 * Paints rectangles, outlines, pictures, tiles and text straight into the screen raster. Fills,
 * inversions and frames all come down to fillClipped, which cuts the rectangle to the screen and
 * then replaces or complements it span by span; pictures and tiles look for runs of set pixels and
 * fill each run as one span. saveArea and restoreArea copy a clipped rectangle out and back, and
 * restoreArea does nothing unless the save succeeded.
 */
#include "input/interface_draw.h"

#include "display/glyph8.h"
#include "display/screen_state.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"
#include "raster/raster_rows.h"

namespace {

Raster& screen() { return screenState.screen; }

// r clipped to the screen; false when nothing is left.
bool clipped(Rect* out, const Rect& r) { return rectIntersect(out, r, &screen().bounds); }

void fillClipped(const Rect& r, const uint16_t* patterns, bool complement) {
  Rect c;
  if (!clipped(&c, r)) return;
  PointerExclusion exclusion(screen(), c.x, c.y, c.w, c.h);
  for (int y = c.y; y <= rectBottom(c); ++y) {
    if (complement) spanXor(screen(), c.x, rectRight(c), y, patterns);
    else spanFill(screen(), c.x, rectRight(c), y, patterns);
  }
}

// The four sides, corners once.
void outline(const Rect& r, const uint16_t* patterns, bool complement) {
  if (r.w <= 0 || r.h <= 0) return;
  fillClipped(Rect{r.x, r.y, r.w, 1}, patterns, complement);
  // A one-line rectangle stops here: its bottom row is its top row, and a second complement would
  // undo the first.
  if (r.h == 1) return;
  fillClipped(Rect{r.x, int16_t(rectBottom(r)), r.w, 1}, patterns, complement);
  // The sides skip the rows already drawn, so no corner is complemented twice: a height of 5
  // leaves rows 1 to 3, a height of 2 leaves nothing.
  const Rect left{r.x, int16_t(r.y + 1), 1, int16_t(r.h - 2)};
  fillClipped(left, patterns, complement);
  if (r.w > 1) fillClipped(Rect{int16_t(rectRight(r)), left.y, 1, left.h}, patterns, complement);
}

}  // namespace

int inkColour() { return 0; }
int paperColour() { return pixelLayout.colourCount - 1; }

void drawFill(const Rect& r, int colour) { fillClipped(r, colourPattern[colour], false); }

void drawInvert(const Rect& r) { fillClipped(r, colourPattern[paperColour()], true); }

void drawFrame(const Rect& r, int colour) { outline(r, colourPattern[colour], false); }

void drawXorFrame(const Rect& r, int thickness) {
  Rect ring = r;
  for (int i = 0; i < thickness && ring.w > 0 && ring.h > 0; ++i) {
    outline(ring, colourPattern[paperColour()], true);
    rectInset(&ring, 1, 1);
  }
}

void drawArt(const Art& art, const Rect& box, int ink, bool doubleWidth) {
  const int scale = doubleWidth ? 2 : 1;
  const int x0 = box.x + (box.w - art.width * scale) / 2;
  const int y0 = box.y + (box.h - art.height) / 2;
  const uint16_t* patterns = colourPattern[ink];
  PointerExclusion exclusion(screen(), box.x, box.y, box.w, box.h);
  for (int row = 0; row < art.height; ++row) {
    const char* bits = art.rows[row];
    for (int i = 0; i < art.width;) {
      if (bits[i] != '#') {
        ++i;
        continue;
      }
      const int start = i;
      while (i < art.width && bits[i] == '#') ++i;
      // In the row "..###" the run has start 2 and i 5; doubled, it lies 4 pixels from x0 and is 6
      // wide.
      Rect run{int16_t(x0 + start * scale), int16_t(y0 + row), int16_t((i - start) * scale), 1};
      Rect c;
      if (clipped(&c, run)) spanFill(screen(), c.x, rectRight(c), c.y, patterns);
    }
  }
}

void drawTile(const uint16_t* tile, const Rect& r, int fg, int bg) {
  Rect c;
  if (!clipped(&c, r)) return;
  drawFill(c, bg);
  const uint16_t* patterns = colourPattern[fg];
  PointerExclusion exclusion(screen(), c.x, c.y, c.w, c.h);
  for (int y = c.y; y <= rectBottom(c); ++y) {
    // Counted from r, not from the clipped c, so cutting the left or top edge doesn't shift the
    // pattern: with r.x at -4, column 0 tests bit 0x0800.
    const uint16_t bits = tile[(y - r.y) % 8];
    for (int x = c.x; x <= rectRight(c);) {
      if (!(bits & (0x8000 >> ((x - r.x) % 16)))) {
        ++x;
        continue;
      }
      const int start = x;
      while (x <= rectRight(c) && (bits & (0x8000 >> ((x - r.x) % 16)))) ++x;
      spanFill(screen(), start, x - 1, y, patterns);
    }
  }
}

void drawText(const char* text, int x, int y) {
  PlotTarget port{&screen(), PLOT_REPLACE, 0};
  PlotTarget* kept = plotTarget;
  // Glyphs go to the current plotTarget, so it points at the local port for the loop and must be
  // put back before port goes out of scope.
  plotTarget = &port;
  const int step = 8;
  for (int i = 0; text[i]; ++i) drawGlyph8(uint8_t(text[i]), x + i * step, y, false);
  plotTarget = kept;
}

bool saveArea(SavedArea& area, const Rect& r) {
  // Cleared first, so that either failure leaves restoreArea with nothing to do. A raster still
  // held isn't freed here: restore an area before saving into it again.
  area.saved = false;
  if (!clipped(&area.rect, r)) return false;
  if (rasterAlloc(area.raster, screen().planeCount, area.rect.w, area.rect.h) != 0) return false;
  rasterCopy(screen(), area.rect.x, area.rect.y, area.raster, 0, 0, area.rect.w, area.rect.h);
  area.saved = true;
  return true;
}

void restoreArea(SavedArea& area) {
  if (!area.saved) return;
  rasterCopy(area.raster, 0, 0, screen(), area.rect.x, area.rect.y, area.rect.w, area.rect.h);
  rasterFree(&area.raster);
  area.saved = false;
}
