/*
 * Paints a stroke point by point: strokeStamp applies the spacing, stampAt paints through the
 * function chooseStamp picked, and Cycle spreading then moves the foreground colour. The progress
 * lives in brushes.stroke, which beginStroke resets. A stroke that needs counting is walked once
 * between beginCount and endCount, after beginStroke, and then walked again to paint.
 */
#include "paint/stamp.h"

#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/colour_range.h"
#include "paint/fixed_background.h"
#include "paint/mode_routines.h"
#include "paint/mode_stamp.h"
#include "paint/paint_mode.h"
#include "paint/surface.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"

BrushSpacing brushSpacing;
StampHooks stampHooks;

namespace {

constexpr int32_t kOne = 0x10000;
constexpr int32_t kDiagonal = kOne + 27145;  // the square root of 2 in 16.16

using StampFunction = void (*)(int x, int y);

void noStamp(int, int) {}

bool blendsEveryPixel() {
  return brushes.stamp == kCustomBrush && stampHooks.scaledStamp &&
         (effectsInForce() & (FX_COLORIZE | FX_TRANSLUCENT));
}

// The placement rectangle is only borrowed for the stamp and put back afterwards. The scaled
// renderer takes the handle point itself in x and y, while modeStamp needs the rectangle
// placeBrush works out.
void stampBrush(int x, int y) {
  Brush& brush = currentBrush();
  const Rect saved = brush.placeRect;
  if (blendsEveryPixel()) {
    brush.placeRect.x = int16_t(x);
    brush.placeRect.y = int16_t(y);
    stampHooks.scaledStamp(brush, 0x10000);
  } else {
    placeBrush(brush, x, y);
    modeStamp(brush, surfaceRaster(), surface.offsetX, surface.offsetY, surface.visible);
  }
  brush.placeRect = saved;
  // Cleared only after painting, so the mode's code can still see that this was the first stamp.
  brushes.stroke.firstStamp = false;
}

StampFunction stampFunction = plotPixel;
StampFunction pixelRule = plotPixel;

// Over a fixed background the single pixel also records what it painted, or forgets it
// when erasing.
void pixelOverBackground(int x, int y) {
  pixelRule(x, y);
  // Shade changes painted pixels only, and leaves them painted.
  if (paintModes.mode == MODE_SHADE) return;
  if (rectContainsPoint(surface.visible, x, y)) markForeground(x, x, y, !erasing());
}

bool spreadApplies() {
  if (paintModes.mode != MODE_CYCLE || erasing()) return false;
  if (!surface.permanent && paintModes.fastFeedback) return false;
  return currentColourRange().exists;
}

// Cycle spreading: the foreground colour moves on as the stroke passes whole steps.
void spreadAfterStamp() {
  // Called after the stamp, so the first one shows the starting colour. The colour moves at most
  // one step per stamp, when the whole part of the 16.16 accumulator changes, and stays at the
  // last colour of the range.
  StrokeState& s = brushes.stroke;
  if (!s.spreading) return;
  const int32_t before = s.spreadAccumulator >> 16;
  s.spreadAccumulator += s.spreadStep;
  const ColourRange range = currentColourRange();
  const uint16_t last = range.direction > 0 ? range.end : range.start;
  if ((s.spreadAccumulator >> 16) != before && picture.foregroundColour != last) {
    picture.foregroundColour = rangeStep(picture.foregroundColour, range);
  }
}

void stampAndSpread(int x, int y) {
  stampAt(x, y);
  spreadAfterStamp();
}

// The first point is stamped at once; later ones add 1 or, for a diagonal step, about 1.414 to the
// distance. The excess is carried over: with n = 2 on a diagonal, 2.828 stamps and leaves 0.828,
// so the next point reaches 2.243 and stamps again.
void everyNPixels(int x, int y) {
  StrokeState& s = brushes.stroke;
  const int32_t n = int32_t(brushSpacing.n) << 16;
  if (!s.haveLast) {
    stampAndSpread(x, y);
    s.distance = 0;
  } else {
    const bool diagonal = x != s.lastX && y != s.lastY;
    s.distance += diagonal ? kDiagonal : kOne;
    if (s.distance >= n) {
      stampAndSpread(x, y);
      s.distance -= n;
    }
  }
  s.haveLast = true;
  s.lastX = int16_t(x);
  s.lastY = int16_t(y);
}

void totalDots(int x, int y) {
  StrokeState& s = brushes.stroke;
  s.dotAccumulator += s.dotNumerator;
  // A loop, since more dots than points means several stamps on one point. endCount keeps the
  // denominator at 1 or more, so it ends.
  while (s.dotAccumulator >= s.dotDenominator) {
    stampAndSpread(x, y);
    s.dotAccumulator -= s.dotDenominator;
  }
}

}  // namespace

void chooseStamp() {
  const ToolState& t = toolState;
  const bool preview = t.dragging && !surface.permanent;
  // A fast preview uses stamp code 0 in place of the built brush.
  brushes.stamp = preview && paintModes.fastFeedback ? 0 : brushes.built;
  if (isSinglePixel(brushes.stamp)) {
    const PixelRule rule = modePixelRule(paintModes.mode);
    // A mode without a pixel rule paints nothing, and is not wrapped either, so the foreground
    // mask stays unchanged.
    pixelRule = rule ? rule : noStamp;
    stampFunction = rule && backgroundActive() ? pixelOverBackground : pixelRule;
    return;
  }
  stampFunction = stampBrush;
}

Rect stampRect(int x, int y) {
  Rect r{int16_t(x), int16_t(y), 1, 1};
  if (!isSinglePixel(brushes.stamp)) {
    const Brush& b = currentBrush();
    r = Rect{int16_t(x - b.handleX), int16_t(y - b.handleY), b.image.bounds.w, b.image.bounds.h};
  }
  // The finer shapes of anti-alias reach into the pixels around the brush.
  if (antiAliasInForce()) rectInset(&r, -1, -1);
  return r;
}

void stampAt(int x, int y) {
  // Once a stamp gives up, as smoothStamp does when the user stops it, the rest of the stroke
  // paints and notifies nothing.
  if (brushes.stroke.abandoned) return;
  stampFunction(x, y);
  damageNotify(stampRect(x, y));
}

void strokeStamp(int x, int y) {
  StrokeState& s = brushes.stroke;
  // The counting walk can use the same walker, because its points are only tallied here.
  if (s.counting) {
    ++s.points;
    return;
  }
  switch (brushSpacing.kind) {
    case SPACING_EVERY_N: everyNPixels(x, y); break;
    case SPACING_TOTAL_DOTS: totalDots(x, y); break;
    default: stampAndSpread(x, y); break;
  }
}

void beginStroke() {
  StrokeState& s = brushes.stroke;
  s = StrokeState{};
  s.firstStamp = true;
}

bool strokeNeedsCount() { return brushSpacing.kind != SPACING_CONTINUOUS || spreadApplies(); }

void beginCount() {
  StrokeState& s = brushes.stroke;
  s.counting = true;
  s.points = 0;
}

void endCount(bool closed) {
  StrokeState& s = brushes.stroke;
  s.counting = false;
  const int32_t p = s.points;
  const int32_t n = brushSpacing.n;
  // An open stroke has p - 1 gaps and puts dots on both ends; a closed one has p gaps, as its end
  // meets its start.
  s.dotDenominator = (p - 1 > 1 ? p - 1 : 1) + (closed ? 1 : 0);
  s.dotNumerator = closed ? n : n - 1;
  // Makes the first point reach the denominator exactly. For 11 points and 3 open dots the values
  // are 10, 2 and 8, which stamps points 1, 6 and 11.
  s.dotAccumulator = s.dotDenominator - s.dotNumerator;
  s.spreading = spreadApplies();
  if (!s.spreading) return;
  const ColourRange range = currentColourRange();
  // Eight colours over 14 points give 8 / 16, half a colour per stamp.
  s.spreadStep = int32_t((int32_t(range.end - range.start + 1) << 16) / (p + 2));
  picture.foregroundColour = range.direction > 0 ? range.start : range.end;
  // Starts at range.start even when the range runs down, since only changes of the whole part
  // count.
  s.spreadAccumulator = int32_t(range.start) << 16;
}
