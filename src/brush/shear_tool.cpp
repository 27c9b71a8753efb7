// Shear: left-and-right, the top row stays where it was and the bottom row follows the
// pointer across; up-and-down, the left column stays and the right column follows it.
#include "brush/brush_pixels.h"
#include "brush/custom_brush.h"
#include "brush/grid_transforms.h"
#include "brush/transform_tools.h"
#include "input/tool_state.h"
#include "input/tool_table.h"

namespace {

struct Shear {
  bool upDown = false;
  uint8_t kind = TRANSFORM_SHEAR_HORIZONTAL;
  Point corner;  // the brush's top-left corner at the press
  PixelGrid base;
};
Shear shear;

void pressed() {
  const Brush& b = theCustomBrush();
  shear.corner = Point{int16_t(toolState.current.x - b.handleX), int16_t(toolState.current.y - b.handleY)};
}

void dragged() {
  if (customBrush.transformKind != shear.kind) return;
  const Point p = toolState.current, c = shear.corner;
  const BrushBase& base = customBrush.base;
  const int d = shear.upDown ? p.y - base.h - c.y : p.x - base.w - c.x;
  PixelGrid sheared;
  shearGrid(shear.base, d, shear.upDown, base.transparentColour, sheared);
  if (brushFromGrid(sheared) != 0) {
    transformFailed(true);
    return;
  }
  Brush& b = theCustomBrush();
  if (shear.upDown) {
    b.handleY = int16_t(d >= 0 ? base.h + d : base.h);
    b.handleX = int16_t(p.x - c.x);
  } else {
    b.handleX = int16_t(d >= 0 ? base.w + d : base.w);
    b.handleY = int16_t(p.y - c.y);
  }
  transformGhostShow();
}

void released() {
  paintModeAfterTool();
  setRuleHandle();
}

void left() {
  paintModeAfterTool();
  restoreBase();
}

// The brush as the base copy, its handle one pixel beyond the bottom-right corner.
bool start() {
  if (!customBrushInUse()) return false;
  shear.upDown = toolState.currentTool == TOOL_SHEAR_UP_DOWN;
  shear.kind = shear.upDown ? TRANSFORM_SHEAR_VERTICAL : TRANSFORM_SHEAR_HORIZONTAL;
  if (beginTransform(shear.kind) != 0) return false;
  if (brushFromBase() != 0) {
    transformFailed(false);
    return false;
  }
  baseGrid(shear.base);
  Brush& b = theCustomBrush();
  b.handleX = int16_t(brushWidth());
  b.handleY = int16_t(brushHeight());
  paintModeForTool();
  return true;
}

constexpr TransformTool kShear{start, false, pressed, nullptr, dragged, nullptr, released, left};
void setup(int reactivate) { transformToolSetup(kShear, reactivate); }

}  // namespace

void shearToolInstall() {
  toolSetupInstall(TOOL_SHEAR, setup);
  toolSetupInstall(TOOL_SHEAR_UP_DOWN, setup);
}
