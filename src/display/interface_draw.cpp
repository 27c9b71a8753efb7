/*
 * Draws interface shapes, images and text straight onto screenState.screen. Solid shapes go
 * through fillClipped, images through inkRuns, and both cut their spans to the screen with
 * clipped, which also turns drawing into nothing while the screen has no memory. Text takes
 * another path: withScreenPort points the shared plotTarget at the screen while the character
 * routines run. saveArea and restoreArea work as a pair around a pop-up, the SavedArea owning the
 * copied pixels in between.
 */
#include "display/interface_draw.h"

#include <cstring>

#include "display/char_draw.h"
#include "display/glyph8.h"
#include "display/screen_state.h"
#include "raster/pixel_layout.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"
#include "raster/raster_rows.h"

namespace {

Raster& screen() { return screenState.screen; }

const uint16_t* patternsOf(int colour) { return colourPattern[colour & 0xFF]; }

// r clipped to the screen; false when nothing is left or the screen has no memory yet.
bool clipped(Rect* out, const Rect& r) {
  return rasterHasMemory(screen()) && rectIntersect(out, r, &screen().bounds);
}

void fillClipped(const Rect& r, const uint16_t* patterns, bool complement) {
  Rect c;
  if (!clipped(&c, r)) return;
  PointerExclusion exclusion(screen(), c.x, c.y, c.w, c.h);
  for (int y = c.y; y <= rectBottom(c); ++y) {
    if (complement) spanXor(screen(), c.x, rectRight(c), y, patterns);
    else spanFill(screen(), c.x, rectRight(c), y, patterns);
  }
}

// Draws each pixel of the border exactly once, since under complement a second pass would undo the
// first. The top and bottom rows take the corners and the side columns only the h - 2 rows
// between: a 10 x 5 frame is two rows of 10 and two columns of 3. The early return for height 1
// and the width test keep coinciding sides from being drawn twice.
void outline(const Rect& r, const uint16_t* patterns, bool complement) {
  if (r.w <= 0 || r.h <= 0) return;
  fillClipped(Rect{r.x, r.y, r.w, 1}, patterns, complement);
  if (r.h == 1) return;
  fillClipped(Rect{r.x, int16_t(rectBottom(r)), r.w, 1}, patterns, complement);
  const Rect left{r.x, int16_t(r.y + 1), 1, int16_t(r.h - 2)};
  fillClipped(left, patterns, complement);
  if (r.w > 1) fillClipped(Rect{int16_t(rectRight(r)), left.y, 1, left.h}, patterns, complement);
}

// The runs of ink among the n pixels of one row starting at (x, y), each pixel `scale`
// wide; ink(i) tells whether pixel i is ink.
template <class Ink>
void inkRuns(int x, int y, int n, int scale, const uint16_t* patterns, Ink ink) {
  for (int i = 0; i < n;) {
    if (!ink(i)) {
      ++i;
      continue;
    }
    const int start = i;
    while (i < n && ink(i)) ++i;
    // Positions and lengths are scaled together: at scale 2, ink pixels 3 to 5 become a run 6 wide
    // that starts at x + 6.
    const Rect run{int16_t(x + start * scale), int16_t(y), int16_t((i - start) * scale), 1};
    Rect c;
    if (clipped(&c, run)) spanFill(screen(), c.x, rectRight(c), c.y, patterns);
  }
}

// Runs fn with the drawing port on the screen in the colour, as it was afterwards.
template <class Fn>
auto withScreenPort(int colour, Fn fn) {
  // The port lives on this stack frame, so plotTarget must point back to the kept one before
  // returning. The result is held in a variable meanwhile, which is why fn has to return a value.
  PlotTarget port{&screen(), PLOT_REPLACE, uint16_t(colour)};
  PlotTarget* kept = plotTarget;
  plotTarget = &port;
  const auto result = fn();
  plotTarget = kept;
  return result;
}

}  // namespace

int inkColour() { return 0; }
int paperColour() { return pixelLayout.colourCount - 1; }

void drawFill(const Rect& r, int colour) { fillClipped(r, patternsOf(colour), false); }

// With 16 colours paper is 15, so the exclusive-or turns 0 into 15 and also 5 into 10.
void drawInvert(const Rect& r) { fillClipped(r, patternsOf(paperColour()), true); }

void drawHLine(int x, int y, int w, int colour) {
  drawFill(Rect{int16_t(x), int16_t(y), int16_t(w), 1}, colour);
}

void drawVLine(int x, int y, int h, int colour) {
  drawFill(Rect{int16_t(x), int16_t(y), 1, int16_t(h)}, colour);
}

void drawFrame(const Rect& r, int colour) { outline(r, patternsOf(colour), false); }

void drawXorFrame(const Rect& r, int thickness) {
  Rect ring = r;
  // Each ring lies one pixel inside the last, so no pixel is complemented twice; a rectangle too
  // small for the thickness ends the loop early.
  for (int i = 0; i < thickness && ring.w > 0 && ring.h > 0; ++i) {
    outline(ring, patternsOf(paperColour()), true);
    rectInset(&ring, 1, 1);
  }
}

void drawBitmap(const Bitmap& b, int x, int y, int colour) {
  PointerExclusion exclusion(screen(), x, y, b.width, b.height);
  for (int k = 0; k < b.height; ++k) {
    const uint16_t bits = b.rows[k];
    // Pixel i is bit 15 - i of a single word, so a bitmap can be at most 16 wide.
    inkRuns(x, y + k, b.width, 1, patternsOf(colour), [bits](int i) { return (bits >> (15 - i)) & 1; });
  }
}

void drawArt(const Art& art, const Rect& box, int ink, bool doubleWidth) {
  const int scale = doubleWidth ? 2 : 1;
  // Art 7 wide, doubled to 14, starts 3 pixels into a box of 20; an odd pixel left over goes to
  // the right. Only the screen clips, so art larger than the box spills over its edges.
  const int x0 = box.x + (box.w - art.width * scale) / 2;
  const int y0 = box.y + (box.h - art.height) / 2;
  PointerExclusion exclusion(screen(), box.x, box.y, box.w, box.h);
  for (int row = 0; row < art.height; ++row) {
    const char* bits = art.rows[row];
    inkRuns(x0, y0 + row, art.width, scale, patternsOf(ink), [bits](int i) { return bits[i] == '#'; });
  }
}

void drawTile(const uint16_t* tile, const Rect& r, int fg, int bg) {
  Rect c;
  if (!clipped(&c, r)) return;
  drawFill(c, bg);
  PointerExclusion exclusion(screen(), c.x, c.y, c.w, c.h);
  for (int y = c.y; y <= rectBottom(c); ++y) {
    const uint16_t bits = tile[(y - r.y) % 8];
    // The tile is counted from r's own corner, not the clipped one, so the pattern doesn't shift
    // at the screen edge: with r.x = -3 and c.x = 0, drawing begins at tile column 3.
    const int phase = c.x - r.x;
    inkRuns(c.x, y, c.w, 1, patternsOf(fg), [bits, phase](int i) { return bits & (0x8000 >> ((phase + i) % 16)); });
  }
}

int drawText(const char* text, int x, int y, int colour, const Rect* clip) {
  // Covers the whole string at once, around the exclusions drawChar makes for each character.
  PointerExclusion exclusion(screen(), x, y, stringWidth(text), fontHeight());
  return withScreenPort(colour, [&] { return drawString(text, x, y, clip); });
}

void drawText8(const char* text, int x, int y) {
  constexpr int kStep = 8;
  PointerExclusion exclusion(screen(), x, y, kStep * int(std::strlen(text)), 8);
  withScreenPort(inkColour(), [&] {
    for (int i = 0; text[i]; ++i) drawGlyph8(uint8_t(text[i]), x + i * kStep, y, false);
    // Nothing uses this value; withScreenPort needs one to store.
    return 0;
  });
}

bool saveArea(SavedArea& area, const Rect& r) {
  // Cleared first, so after a failure restoreArea does nothing. The rectangle kept is the clipped
  // one, and restoreArea copies back exactly that.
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
