// Stretch: the brush's bottom-right pixel follows the pointer while its top-left corner
// stays; each size is resampled from the base copy.
#include "brush/brush_pixels.h"
#include "brush/custom_brush.h"
#include "brush/transform_tools.h"
#include "input/tool_state.h"
#include "input/tool_table.h"

namespace {

struct Stretch {
  bool across = true;  // the width follows the pointer
  bool down = true;    // the height does
  Point corner;        // the brush's top-left corner since the press
};
Stretch stretch;

void pressed() {
  const Brush& b = theCustomBrush();
  stretch.corner = Point{int16_t(toolState.current.x - b.handleX), int16_t(toolState.current.y - b.handleY)};
}

// With Shift at the press the base copy's proportions are kept, the larger relative change
// governing.
void keepProportions(int& w, int& h) {
  const BrushBase& base = customBrush.base;
  if (int32_t(w) * base.h >= int32_t(h) * base.w) {
    h = int(int32_t(base.h) * w / base.w);
  } else {
    w = int(int32_t(base.w) * h / base.h);
  }
}

void dragged() {
  if (customBrush.transformKind != TRANSFORM_SIZE) return;
  const Point p = toolState.current;
  const Point c = stretch.corner;
  int w = stretch.across ? p.x - c.x + 1 : brushWidth();
  int h = stretch.down ? p.y - c.y + 1 : brushHeight();
  if (w <= 0 || h <= 0) return;
  if (toolState.shiftAtPress) keepProportions(w, h);
  if (w < 1 || h < 1) return;
  if ((w != brushWidth() || h != brushHeight()) && brushScaledFromBase(w, h) != 0) {
    transformFailed(true);
    return;
  }
  const BrushBase& base = customBrush.base;
  customBrush.scaleX = int32_t((int32_t(w) << 16) / base.w);
  customBrush.scaleY = int32_t((int32_t(h) << 16) / base.h);
  Brush& b = theCustomBrush();
  b.handleX = int16_t(p.x - c.x);
  b.handleY = int16_t(p.y - c.y);
  transformGhostShow();
}

// The handle of the base copy, scaled to the size reached.
void finished() {
  paintModeAfterTool();
  if (customBrush.transformKind != TRANSFORM_SIZE) return;
  const BrushBase& base = customBrush.base;
  Brush& b = theCustomBrush();
  b.handleX = int16_t(int32_t(base.handleX) * brushWidth() / base.w);
  b.handleY = int16_t(int32_t(base.handleY) * brushHeight() / base.h);
}

bool start() {
  if (!customBrushInUse() || beginTransform(TRANSFORM_SIZE) != 0) return false;
  const int tool = toolState.currentTool;
  stretch.across = tool != TOOL_STRETCH_HEIGHT;
  stretch.down = tool != TOOL_STRETCH_WIDTH;
  Brush& b = theCustomBrush();
  b.handleX = int16_t(brushWidth() - 1);
  b.handleY = int16_t(brushHeight() - 1);
  paintModeForTool();
  return true;
}

constexpr TransformTool kStretch{start, false, pressed, nullptr, dragged, nullptr, finished, finished};
void setup(int reactivate) { transformToolSetup(kStretch, reactivate); }

}  // namespace

void stretchToolInstall() {
  for (int tool : {int(TOOL_STRETCH), int(TOOL_STRETCH_WIDTH), int(TOOL_STRETCH_HEIGHT)}) toolSetupInstall(tool, setup);
}
