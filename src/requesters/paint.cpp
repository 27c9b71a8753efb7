/*
 * Draws the requesters' rectangles, lines, bitmaps and text straight on the screen raster.
 * Rectangles, frames, lines and bitmap runs end in `spans`, which clips to the screen and fills or
 * exclusive-ors row by row; without raster memory it draws nothing. Text goes to drawString
 * through a temporary plot target.
 */
#include "requesters/paint.h"

#include "display/char_draw.h"
#include "display/screen_state.h"
#include "input/input_events.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

namespace {

Raster& screen() { return screenState.screen; }

bool clipped(const Rect& r, Rect& out) {
  const Rect whole{0, 0, screen().bounds.w, screen().bounds.h};
  return rectIntersect(&out, r, &whole);
}

void spans(const Rect& r, int colour, bool complement) {
  Rect c;
  if (!rasterHasMemory(screen()) || !clipped(r, c)) return;
  const uint16_t* pattern = colourPattern[colour & 0xFF];
  for (int y = c.y; y < c.y + c.h; ++y) {
    if (complement) {
      spanXor(screen(), c.x, rectRight(c), y, pattern);
    } else {
      spanFill(screen(), c.x, rectRight(c), y, pattern);
    }
  }
}

void frame(const Rect& r, int colour, bool complement) {
  if (r.w <= 0 || r.h <= 0) return;
  spans(Rect{r.x, r.y, r.w, 1}, colour, complement);
  if (r.h > 1) spans(Rect{r.x, int16_t(r.y + r.h - 1), r.w, 1}, colour, complement);
  if (r.h <= 2) return;
  // The sides leave out the corner pixels already covered by the two horizontal lines. In
  // exclusive-or mode a second pass over a corner would turn it back.
  const int16_t sideY = int16_t(r.y + 1);
  const int16_t sideH = int16_t(r.h - 2);
  spans(Rect{r.x, sideY, 1, sideH}, colour, complement);
  if (r.w > 1) spans(Rect{int16_t(r.x + r.w - 1), sideY, 1, sideH}, colour, complement);
}

}  // namespace

void paintFill(const Rect& r, int colour) { spans(r, colour, false); }
void paintInvert(const Rect& r) { spans(r, paperColour(), true); }
void paintFrame(const Rect& r, int colour) { frame(r, colour, false); }
void paintInvertFrame(const Rect& r) { frame(r, paperColour(), true); }

void paintHLine(int x, int y, int w, int colour) {
  spans(Rect{int16_t(x), int16_t(y), int16_t(w), 1}, colour, false);
}

void paintVLine(int x, int y, int h, int colour) {
  spans(Rect{int16_t(x), int16_t(y), 1, int16_t(h)}, colour, false);
}

void paintBitmap(const Bitmap& b, int x, int y, int colour) {
  for (int k = 0; k < b.height; ++k) {
    int runStart = -1;
    // One pass beyond the width, with `ink` false, closes a run that reaches the right edge. Rows
    // are one word, so the width may be at most 16.
    for (int i = 0; i <= b.width; ++i) {
      const bool ink = i < b.width && (b.rows[k] >> (15 - i)) & 1;
      if (ink && runStart < 0) runStart = i;
      if (ink || runStart < 0) continue;
      paintHLine(x + runStart, y + k, i - runStart, colour);
      runStart = -1;
    }
  }
}

int paintText(const char* text, int x, int y, int colour, const Rect* clip) {
  PlotTarget port{&screen(), PLOT_REPLACE, uint16_t(colour)};
  PlotTarget* kept = plotTarget;
  plotTarget = &port;
  const int end = drawString(text, x, y, clip);
  // `port` lives only in this call, so the shared pointer has to go back before returning.
  plotTarget = kept;
  return end;
}

PointerOff::PointerOff() { pointerHide(); }
PointerOff::~PointerOff() { pointerShow(); }
