// Smooth: the weighted average of each pixel's 3 x 3 neighbourhood. Pixels on the page
// clip's outermost rows and columns are left alone (their neighbourhood is not all page).
#include <optional>

#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/mode_routines.h"
#include "paint/nearest_colour.h"
#include "paint/paint_mode.h"
#include "paint/pixel_rows.h"
#include "paint/surface.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "raster/raster_rows.h"

namespace {

constexpr int32_t kMaxArea = 32768;  // the brush grown by one pixel on every side
constexpr int32_t kBusyArea = 400;

// The source pixels of one stamp, its border included.
uint8_t source[kMaxArea];

struct Sums {
  int r = 0, g = 0, b = 0;
  void add(int index) {
    const PaletteEntry c = picture.palette[index];
    r += redOf(c);
    g += greenOf(c);
    b += blueOf(c);
  }
};

int channel(int c, int o, int d) { return (c + (d / 2 + o) / 2 + 2) / 4; }

Rect innerClip(const Rect& clip) {
  Rect r = clip;
  rectInset(&r, 1, 1);
  return r;
}

// The smoothed pixels of r into a raster of the brush's size, at r's place in the brush;
// false when the user stopped.
bool smoothInto(const StampTarget& t, const Rect& r, Raster& out) {
  const int ox = r.x - t.brush.placeRect.x, oy = r.y - t.brush.placeRect.y;
  const int sw = r.w + 2;
  {
    PointerExclusion off(t.dst, r.x - 1 + t.offsetX, r.y - 1 + t.offsetY, sw, r.h + 2);
    readPixelBlock(t.dst, r.x - 1 + t.offsetX, r.y - 1 + t.offsetY, sw, r.h + 2, source, sw);
  }
  static uint8_t row[kMaxArea];
  for (int j = 0; j < r.h; ++j) {
    for (int i = 0; i < r.w; ++i) row[i] = smoothedColour(source + (j + 1) * sw + i + 1, sw);
    writePixels(out, ox, oy + j, r.w, row, nullptr);
    if (userAbort()) return false;
  }
  return true;
}

}  // namespace

uint8_t smoothedColour(const uint8_t* p, int stride) {
  Sums c, o, d;
  c.add(p[0]);
  o.add(p[-1]);
  o.add(p[1]);
  o.add(p[-stride]);
  o.add(p[stride]);
  d.add(p[-stride - 1]);
  d.add(p[-stride + 1]);
  d.add(p[stride - 1]);
  d.add(p[stride + 1]);
  return nearestColour(channel(c.r, o.r, d.r), channel(c.g, o.g, d.g), channel(c.b, o.b, d.b));
}

void smoothPixel(int x, int y) {
  if (!surface.permanent || erasing()) {
    plotPixel(x, y);
    return;
  }
  if (!rectContainsPoint(innerClip(surface.visible), x, y)) return;
  SurfacePixel p(x, y);
  Raster& screen = surfaceRaster();
  uint8_t around[9];
  readPixelBlock(screen, p.x - 1, p.y - 1, 3, 3, around, 3);
  setPixel(screen, p.x, p.y, smoothedColour(around + 4, 3));
}

void smoothStamp(const StampTarget& t) {
  const Rect& place = t.brush.placeRect;
  const int32_t area = int32_t(place.w + 2) * (place.h + 2);
  if (area >= kMaxArea) {
    abandonTooLarge(MODE_SMOOTH);
    return;
  }
  Rect r;
  const Rect inside = innerClip(t.clip);
  if (!rectIntersect(&r, place, &inside)) return;
  Raster smoothed;
  if (rasterAlloc(smoothed, pixelLayout.planeCount, place.w, place.h) != 0) {
    abandonNoMemory();
    return;
  }
  std::optional<BusyPointer> busy;
  if (area > kBusyArea) busy.emplace();
  if (smoothInto(t, r, smoothed)) {
    MaskedBlit b = brushBlit(t, r);
    b.op = BLIT_COPY;
    b.src = &smoothed;
    maskedBlit(b);
  } else {
    brushes.stroke.abandoned = true;
  }
  rasterFree(&smoothed);
}
