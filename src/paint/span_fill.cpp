#include "paint/span_fill.h"

#include <algorithm>

#include "paint/colour_blend.h"
#include "paint/fill_type.h"
#include "paint/fixed_background.h"
#include "paint/paint_mode.h"
#include "paint/pixel_rows.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "raster/raster_rows.h"

SpanFillHooks spanFillHooks;

namespace {

constexpr int kMaxSpan = 32768;
uint8_t pixels[kMaxSpan];
uint8_t bits[kMaxSpan / 8 + 8];

// One pixel row of an anti-aliased figure: the extent of each of its four sub-rows.
constexpr int kNone = 1 << 28;
struct FineRow {
  bool open = false;
  int row = 0;
  int left[4];
  int right[4];
};
FineRow fine;

// A page span cut to the clip's columns; false when nothing of it is left.
bool clipSpan(int& x1, int& x2, int y) {
  const Rect& clip = surface.visible;
  if (y < clip.y || y >= clip.y + clip.h) return false;
  x1 = std::max<int>(x1, clip.x);
  x2 = std::min<int>(x2, clip.x + clip.w - 1);
  return x1 <= x2;
}

// Pixels x1..x2 of row y of the surface, the pointer kept off them while they change.
struct SurfaceSpan {
  Raster& screen = surfaceRaster();
  int x;
  int y;
  int n;
  PointerExclusion off;
  SurfaceSpan(int x1, int x2, int py)
      : x(x1 + surface.offsetX), y(py + surface.offsetY), n(x2 - x1 + 1), off(screen, x, y, n, 1) {}
};

// A whole span in the plot colour, blended with what is there under colorize or translucent.
void renderSpan(int x1, int x2, int y) {
  const int first = x1, last = x2;
  if (!clipSpan(x1, x2, y)) return;
  if (fillKind() == FILL_PERSPECTIVE && surface.permanent && spanFillHooks.perspectiveSpan) {
    spanFillHooks.perspectiveSpan(x1 + surface.offsetX, y + surface.offsetY, x2 + surface.offsetX);
    return;
  }
  SurfaceSpan s(x1, x2, y);
  if (fillKind() != FILL_SOLID) readPixels(s.screen, s.x, s.y, s.n, pixels);
  if (fillTypeColours(first, last, x1, y, s.n, pixels)) {
    writePixels(s.screen, s.x, s.y, s.n, pixels, nullptr);
    return;
  }
  const uint16_t colour = plotColour();
  if (!(effectsInForce() & (FX_COLORIZE | FX_TRANSLUCENT))) {
    spanFill(s.screen, s.x, s.x + s.n - 1, s.y, colourPattern[colour & 0xFF]);
    return;
  }
  readPixels(s.screen, s.x, s.y, s.n, pixels);
  effectColours(colour, pixels, s.n);
  writePixels(s.screen, s.x, s.y, s.n, pixels, nullptr);
}

// A whole span: erased to the fixed background, or rendered; then protected pixels back
// where a fill kind painted over them, and the span recorded in the foreground mask.
void paintSpan(int x1, int x2, int y) {
  if (!clipSpan(x1, x2, y)) return;
  if (erasing() && backgroundActive()) {
    const SurfaceSpan s(x1, x2, y);
    backgroundSpan(x1, x2, y);
    markForeground(x1, x2, y, false);
    return;
  }
  renderSpan(x1, x2, y);
  const int kind = fillKind();
  if (kind != FILL_SOLID && kind != FILL_PATTERN) restoreProtected(Rect{int16_t(x1), int16_t(y), int16_t(x2 - x1 + 1), 1});
  markForeground(x1, x2, y, true);
}

// Of the 16 sub-samples of pixel x, how many the row's sub-rows cover.
int coverage(const FineRow& f, int x) {
  int g = 0;
  for (int k = 0; k < 4; ++k) {
    const int from = std::max(f.left[k], 4 * x), to = std::min(f.right[k], 4 * x + 3);
    if (to >= from) g += to - from + 1;
  }
  return g;
}

// Edge pixels x1..x2 of the row blended with the paint colour by their coverage.
void paintEdges(const FineRow& f, int x1, int x2) {
  if (x1 > x2 || !clipSpan(x1, x2, f.row)) return;
  SurfaceSpan s(x1, x2, f.row);
  const uint16_t colour = plotColour();
  readPixels(s.screen, s.x, s.y, s.n, pixels);
  std::fill(bits, bits + bitBytes(s.n), uint8_t(0));
  for (int i = 0; i < s.n; ++i) {
    int g = coverage(f, x1 + i);
    if (g == 0) continue;
    if (paintModes.translucent) g = g * paintModes.translucency / kOpaque;
    pixels[i] = blendColour(colour, pixels[i], g, 4);
    bits[i >> 3] = uint8_t(bits[i >> 3] | (0x80 >> (i & 7)));
  }
  writePixels(s.screen, s.x, s.y, s.n, pixels, bits);
  markForeground(x1, x2, f.row, true);
}

void resolve() {
  if (!fine.open) return;
  fine.open = false;
  int first = kNone, last = -kNone, innerFirst = -kNone, innerLast = kNone;
  for (int k = 0; k < 4; ++k) {
    first = std::min(first, fine.left[k]);
    last = std::max(last, fine.right[k]);
    innerFirst = std::max(innerFirst, fine.left[k]);
    innerLast = std::min(innerLast, fine.right[k]);
  }
  if (first > last) return;
  // Pixels whose four sub-columns every sub-row covers.
  const int fullFirst = (innerFirst + 3) >> 2, fullLast = ((innerLast + 1) >> 2) - 1;
  const int pixelFirst = first >> 2, pixelLast = last >> 2;
  if (fullFirst > fullLast) {
    paintEdges(fine, pixelFirst, pixelLast);
    return;
  }
  paintSpan(fullFirst, fullLast, fine.row);
  paintEdges(fine, pixelFirst, fullFirst - 1);
  paintEdges(fine, fullLast + 1, pixelLast);
}

}  // namespace

void (*spanMeasure)(int x1, int x2, int y) = nullptr;

void fillSpan(int x1, int x2, int y) {
  if (spanMeasure) {
    spanMeasure(x1, x2, y);
    return;
  }
  if (!antiAliasInForce()) {
    paintSpan(x1, x2, y);
    return;
  }
  const int row = y >> 2;
  if (fine.open && fine.row != row) resolve();
  if (!fine.open) {
    fine.open = true;
    fine.row = row;
    std::fill(fine.left, fine.left + 4, kNone);
    std::fill(fine.right, fine.right + 4, -kNone);
  }
  const int k = y & 3;
  fine.left[k] = std::min(fine.left[k], x1);
  fine.right[k] = std::max(fine.right[k], x2);
}

void fillEnd(bool paint) {
  if (paint) resolve();
  fine.open = false;
}
