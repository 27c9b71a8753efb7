/*
 * Changes the brush's size by fractions: commands turn into a ratio for each axis, and resizeBrush
 * multiplies the running scales by them. Pixels and handle are then derived from the base copy and
 * the total scale, not from the last result, so rounding in the pixels does not pile up. Built-in
 * brushes are sent to the built-in size choice or to the stretching alert instead.
 */
#include "brush/brush_size.h"

#include "brush/brush_pixels.h"
#include "brush/custom_brush.h"
#include "input/commands_codes.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/brush_select.h"
#include "paint/ghost.h"
#include "paint/paint_commands.h"
#include "platform/alert_messages.h"
#include "platform/bios.h"

namespace {

constexpr uint8_t kShiftKeys = 0x03;

// The product is taken in 64 bits, as a 16.16 scale times the numerator may pass 32 bits.
int32_t scaled(int32_t scale, int num, int den) { return int32_t(int64_t(scale) * num / den); }
// The fraction is dropped but a side never falls below one pixel: at scale 0x8000, 5 gives 2, and
// 1 gives 0, raised to 1.
int sizeAt(int32_t scale, int base) {
  const int size = int((int64_t(scale) * base) >> 16);
  return size < 1 ? 1 : size;
}

// Halving and doubling both ways with a built-in brush choose another built-in size.
void builtInSize(bool doubling) {
  const BrushCode code = brushes.built;
  if (!doubling) {
    requestBrush(brushCode(brushShape(code), brushSize(code) >> 1));
  } else if (code == 0) {
    brushSizeKey(true);
  } else {
    const int size = brushSize(code);
    // Doubling zero would stay at zero, so size 0 steps to 1.
    requestBrush(brushCode(brushShape(code), size == 0 ? 1 : size * 2));
  }
}

void resizeBoth(uint16_t code, bool doubling, int a, int b, int c, int d) {
  const bool both = code == CMD_HALVE_BOTH || code == CMD_DOUBLE_BOTH;
  if (both && !customBrushInUse()) {
    builtInSize(doubling);
    return;
  }
  resizeBrush(a, b, c, d);
}

}  // namespace

void resizeBrush(int a, int b, int c, int d) {
  if (!requireCustomBrush()) return;
  removeFeedback();
  hideGhost(theCustomBrush());
  if (beginTransform(TRANSFORM_SIZE) != 0) return;
  if (!toolPaintsWithBrush()) paintWithCustomBrush();
  CustomBrushState& s = customBrush;
  const BrushBase& base = s.base;
  // Worked out in locals, so a size refused by the screen check leaves the stored scales matching
  // the brush. Halving a base 100 wide gives 0x8000 and 50; doubling then gives 0x10000 and 100
  // again.
  const int32_t scaleX = scaled(s.scaleX, a, b), scaleY = scaled(s.scaleY, c, d);
  const int w = sizeAt(scaleX, base.w), h = sizeAt(scaleY, base.h);
  if (w > picture.screenRect.w || h > picture.screenRect.h) {
    alertBrushLargerThanScreen();
    return;
  }
  s.scaleX = scaleX;
  s.scaleY = scaleY;
  if (brushScaledFromBase(w, h) != 0) {
    // Taking the feedback off may give memory back, so one more try is made before the base copy
    // is restored and the alert shown.
    removeFeedback();
    if (brushScaledFromBase(w, h) != 0) {
      restoreBase();
      alertMemoryOperation();
      return;
    }
  }
  Brush& brush = theCustomBrush();
  // Scaled from the base handle: 49 in a base 100 wide becomes 24 at width 50.
  brush.handleX = int16_t(int32_t(base.handleX) * w / base.w);
  brush.handleY = int16_t(int32_t(base.handleY) * h / base.h);
}

void commandHalve(uint16_t code) {
  // The axis that a one-way command leaves alone gets the ratio 1 / 1.
  const int b = code == CMD_HALVE_HEIGHT ? 1 : 2, d = code == CMD_HALVE_WIDTH ? 1 : 2;
  resizeBoth(code, false, 1, b, 1, d);
}

void commandDouble(uint16_t code) {
  const int a = code == CMD_DOUBLE_HEIGHT ? 1 : 2, c = code == CMD_DOUBLE_WIDTH ? 1 : 2;
  resizeBoth(code, true, a, 1, c, 1);
}

void commandBrushStep(uint16_t code) {
  if (toolState.currentTool == TOOL_AIRBRUSH || !customBrushInUse()) {
    commandBrushSize(code);
    return;
  }
  const int n = (kbdShiftState() & kShiftKeys) ? 6 : 12;
  if (code == CMD_KEY_BRUSH_BIGGER) {
    resizeBrush(n, n - 1, n, n - 1);
  } else {
    resizeBrush(n - 1, n, n - 1, n);
  }
}
