// What draws through the span renderer: the brush's quadrilateral, the brush with its fast
// paths, the scaled stamp of the stamp pipeline and the page fill.
#include <algorithm>
#include <cstdlib>

#include "brush/grid_transforms.h"
#include "brush/persp_frame.h"
#include "brush/persp_render.h"
#include "brush/pixel_grid.h"
#include "input/input_events.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/fill_type.h"
#include "paint/mode_stamp.h"
#include "paint/paint_mode.h"
#include "paint/polygon_fill.h"
#include "paint/span_fill.h"
#include "paint/square_units.h"
#include "paint/surface.h"

namespace {

PerspectiveSettings& s = perspective;
PerspectiveView& v = perspView;
PerspectiveRender& r = perspRender;

// Both extremes belong to the result, hence the + 1: x from 3 to 7 gives a width of 5. No points
// give a default Rect.
Rect boundsOf(const Point* p, int n) {
  if (n == 0) return Rect{};
  int x0 = p[0].x, y0 = p[0].y, x1 = x0, y1 = y0;
  for (int i = 1; i < n; ++i) {
    x0 = std::min<int>(x0, p[i].x);
    y0 = std::min<int>(y0, p[i].y);
    x1 = std::max<int>(x1, p[i].x);
    y1 = std::max<int>(y1, p[i].y);
  }
  return Rect{int16_t(x0), int16_t(y0), int16_t(x1 - x0 + 1), int16_t(y1 - y0 + 1)};
}

void stampPlaced(Brush& b, int left, int top) {
  const Rect saved = b.placeRect;
  b.placeRect = Rect{int16_t(left), int16_t(top), b.image.bounds.w, b.image.bounds.h};
  modeStamp(b, surfaceRaster(), surface.offsetX, surface.offsetY, surface.visible);
  b.placeRect = saved;
}

// The brush resampled to w x h and stamped with its top-left at (left, top); false when
// the copy cannot be made.
bool stampStretched(Brush& b, int w, int h, int left, int top) {
  PixelGrid from, to;
  gridFromRaster(b.image, from);
  to.resize(w, h);
  scaleGrid(from, to);
  Brush copy;
  Raster mask;
  if (rasterAllocate(copy.image, b.image.planeCount, w, h, false, true, false) != 0) return false;
  if (rasterAllocate(mask, 1, w, h, false, true, true) != 0) {
    rasterFree(&copy.image);
    return false;
  }
  gridToRaster(to, copy.image);
  // Built from the resampled grid rather than by scaling a mask of b, so mask and image agree
  // pixel for pixel.
  gridMaskNotColour(to, b.transparentColour, mask);
  copy.mask = &mask;
  copy.transparentColour = b.transparentColour;
  stampPlaced(copy, left, top);
  rasterFree(&mask);
  rasterFree(&copy.image);
  return true;
}

// Step 2 of drawing the brush: facing the screen it is the brush at its scale. False when
// the general path must draw it.
bool drawFacing(Brush& b) {
  const int w = b.image.bounds.w, h = b.image.bounds.h;
  const Fixed scale = perspScale();
  // Rounded to the nearest pixel, with the product in 64 bits: w = 5 at scale 1.5 gives 7.5, so w2
  // = 8.
  const int w2 = int((int64_t(w) * scale + 0x8000) >> 16), h2 = int((int64_t(h) * scale + 0x8000) >> 16);
  r.drawArea = Rect{v.boxMin.x, v.boxMin.y, int16_t(w2), int16_t(h2)};
  if (w2 == w && h2 == h) {
    stampPlaced(b, v.boxMin.x, v.boxMin.y);
    return true;
  }
  // A brush shrunk to nothing counts as drawn, which keeps the general path from running.
  if (w2 <= 0 || h2 <= 0) return true;
  if (&b == &brushes.builtin && brushShape(brushes.built) == SHAPE_DISC) return false;
  return stampStretched(b, w2, h2, v.boxMin.x, v.boxMin.y);
}

}  // namespace

PerspBrushInForce::PerspBrushInForce() : saved(brushes.current) {
  // The initialiser has already saved the old pointer; the mode is reapplied after the swap so
  // that it is settled with the new brush in force.
  brushes.current = &perspBrush();
  applyRememberedMode();
}

PerspBrushInForce::~PerspBrushInForce() {
  brushes.current = saved;
  applyRememberedMode();
}

void perspFillQuad(int kind) {
  perspFrustum();
  // The corners run in order round the edge; 0, 2, 6, 8 would make the outline cross itself.
  const Vec3 corners[4] = {v.framePoints[0], v.framePoints[2], v.framePoints[8], v.framePoints[6]};
  Point points[kClipMax];
  const int n = perspClipPolygon(corners, 4, points);
  // Set before the empty test, so a brush out of view does not leave the previous drawing's area
  // behind.
  r.drawArea = boundsOf(points, n);
  if (n == 0) return;
  const uint16_t savedType = fillSettings.type;
  fillSettings.type = uint16_t(kind);
  r.horizonClip = false;  // clipped in space already
  perspSourceForget();
  fillPolygon(points, n);
  r.horizonClip = true;
  fillSettings.type = savedType;
}

void perspDrawBrush() {
  beginPermanent();
  const bool effects = paintModes.colorize || paintModes.translucent;
  // The shortcuts bypass the sampling renderer, so they are open only without blending and
  // anti-aliasing. The built-in square goes out as a solid quadrilateral at any angle; other
  // brushes are stamped only when facing the screen.
  if (!effects && r.antiAlias == 0) {
    const bool builtin = &perspBrush() == &brushes.builtin;
    if (builtin && brushShape(brushes.built) == SHAPE_SQUARE) {
      perspFillQuad(FILL_SOLID);
      return;
    }
    if (perspFacesScreen() && drawFacing(perspBrush())) return;
  }
  // Sampling is now clamped: a point just past the brush's edge takes the edge pixel instead of
  // wrapping to the opposite side.
  r.tileBrush = false;
  perspFillQuad(FILL_PERSPECTIVE);
  r.tileBrush = true;
}

void perspScaledStamp(Brush& brush, Fixed scale) {
  const int level = r.antiAlias;
  const PerspectiveSettings settings = s;
  const PerspectiveView view = v;
  const bool permanent = surface.permanent;
  // Set before perspDefaults, which takes the spacing from perspBrush().
  v.brush = &brush;
  perspDefaults();
  perspApply();
  // Solves D / (z + D) = scale for z: D = 360 and scale 0.5 give z = 360, and 360 / 720 is 0.5
  // again. It has to follow perspApply, which overwrites planeOrigin from lastOrigin.
  v.planeOrigin[2] = fxDiv(fxMul(s.eyeDistance, kFixedOne - scale), scale);
  s.centreX = int16_t(brush.placeRect.x << aspectConversion.xs);
  s.centreY = int16_t(brush.placeRect.y << aspectConversion.ys);
  v.planeOrigin[0] = v.planeOrigin[1] = 0;
  perspEyeInPlane();
  perspFrame();
  if (scale != kFixedOne) perspSetAntiAlias(2);
  perspDrawBrush();
  s = settings;
  v = view;
  surface.permanent = permanent;
  perspEyeInPlane();
  // Comes last because the sample offsets are worked out from s.matrix, which must be the restored
  // one.
  perspSetAntiAlias(level);
}

void perspFillView() {
  commit(false);
  for (int i = 0; i < 3; ++i) v.planeOrigin[i] = s.lastOrigin[i];
  perspEyeInPlane();
  r.tileBrush = true;
  Rect area;
  if (!rectIntersect(&area, picture.pageRect, &surface.visible)) return;
  BusyPointer busy;
  PerspBrushInForce brush;
  beginPermanent();
  const uint16_t savedType = fillSettings.type;
  fillSettings.type = FILL_PERSPECTIVE;
  perspSourceForget();
  // Space ends the loop between rows; the restoring and the notification below still run.
  for (int y = area.y; y < area.y + area.h && !spacePressed(); ++y) fillSpan(area.x, area.x + area.w - 1, y);
  fillSettings.type = savedType;
  damageNotify(picture.pageRect);
  endPermanent();
}
