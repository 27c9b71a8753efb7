#include "paint/shaped_fill.h"

#include <algorithm>

#include "paint/direction_drag.h"
#include "paint/fill_type.h"
#include "paint/flood_fill.h"
#include "paint/gradient.h"
#include "paint/gradient_profile.h"
#include "paint/paint_mode.h"
#include "paint/span_fill.h"
#include "paint/surface.h"
#include "paint/tool_feedback.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "raster/raster_rows.h"

namespace {

// The span shows for a moment in complement: the user sees the measuring go on.
void flash(int x1, int x2, int y) {
  const Rect& clip = surface.visible;
  if (y < clip.y || y >= clip.y + clip.h) return;
  x1 = std::max<int>(x1, clip.x);
  x2 = std::min<int>(x2, clip.x + clip.w - 1);
  if (x1 > x2) return;
  Raster& screen = surfaceRaster();
  const int sx = x1 + surface.offsetX, sy = y + surface.offsetY, n = x2 - x1 + 1;
  PointerExclusion off(screen, sx, sy, n, 1);
  const uint16_t* pattern = colourPattern[complementColour() & 0xFF];
  spanXor(screen, sx, sx + n - 1, sy, pattern);
  spanXor(screen, sx, sx + n - 1, sy, pattern);
}

void measureSpan(int x1, int x2, int y) {
  flash(x1, x2, y);
  profileMeasure(x1, x2, y);
}

// Spans go to the profile for the guard's life.
struct Measuring {
  Measuring() { spanMeasure = measureSpan; }
  Measuring(const Measuring&) = delete;
  Measuring& operator=(const Measuring&) = delete;
  ~Measuring() { spanMeasure = nullptr; }
};

void (*figureToFill)() = nullptr;

// The points each symmetric copy moves: the gradient's first, then the figure's.
struct Copies {
  Point* points[kMaxReplicatedPoints];
  int count = 0;
  Point centre;
  Point tip;  // the centre plus the direction
  GradientShape dragged;
};
Copies copies;

void measureAndPaintFigure() {
  if (profileBegin()) {
    {
      Measuring m;
      figureToFill();
    }
    profileComplete();
  }
  figureToFill();
  profileEnd();
}

// The copy's direction: from its centre toward its tip.
void paintCopy() {
  const int x = copies.tip.x - copies.centre.x, y = copies.tip.y - copies.centre.y;
  if (x != copies.dragged.dx || y != copies.dragged.dy) setGradientDirection(x, y);
  measureAndPaintFigure();
}

void paintCopies() {
  replicate(copies.count, copies.points, paintCopy);
  gradientShape = copies.dragged;
}

// The flood fill waiting for its direction: its point and the area its preview covered.
struct WaitingFlood {
  Point at;
  Rect area;
};
WaitingFlood waiting;

void measureAndPaintFlood() {
  const Point p = waiting.at;
  fillSetup(waiting.area);  // the centre the measuring pass bins around
  if (profileBegin()) {
    FloodResult measured;
    {
      Measuring m;
      measured = floodFill(p.x, p.y, false);
    }
    if (measured != FLOOD_DONE) {
      profileEnd();
      return;
    }
    fillSetup(floodArea());
    profileComplete();
  }
  floodFill(p.x, p.y, true);
  profileEnd();
}

void finishFlood() { drawPermanentlyOnce(measureAndPaintFlood); }

}  // namespace

bool directionNeeded() { return shapedKind(fillKind()) && !erasing(); }

void shapedFigureFill(void (*figure)(), Point* const* points, int count) {
  figureToFill = figure;
  Copies& c = copies;
  c.dragged = gradientShape;
  c.centre = gradientShape.centre;
  c.tip = Point{int16_t(c.centre.x + gradientShape.dx), int16_t(c.centre.y + gradientShape.dy)};
  c.count = 0;
  for (Point* p : {&c.centre, &c.tip, &gradientShape.highlight}) c.points[c.count++] = p;
  for (int i = 0; i < std::min(count, kShapedFigurePoints); ++i) c.points[c.count++] = points[i];
  drawPermanentlyOnce(paintCopies);
}

void shapedFloodFill(Point p) {
  // The preview: drawing is not permanent, so the area shows in the plot colour.
  const FloodResult preview = floodFill(p.x, p.y, true);
  const Rect area = floodArea();
  if (preview != FLOOD_DONE || !rectNonEmpty(&area)) {
    erasePreview();
    return;
  }
  waiting = WaitingFlood{p, area};
  const Point centre{int16_t((2 * area.x + area.w - 1) / 2), int16_t((2 * area.y + area.h - 1) / 2)};
  gradientDirectionDrag(centre, nullptr, erasePreview, finishFlood);
}
