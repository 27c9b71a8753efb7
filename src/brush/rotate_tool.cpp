// Rotation by any angle: pressed beside the brush's bottom-left corner, the pivot; the drag
// turns the brush's bottom edge from the pivot toward the pointer. Every turn is made from
// the base copy, not added to the turn before.
#include "brush/brush_pixels.h"
#include "brush/custom_brush.h"
#include "paint/square_units.h"
#include "brush/grid_transforms.h"
#include "brush/transform_feedback.h"
#include "brush/transform_tools.h"
#include "input/tool_state.h"
#include "input/tool_table.h"
#include "page/page_document.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"

namespace {

struct Rotation {
  Point pivot;     // just below the brush's bottom-left corner at the press
  Point box[4];    // the turned box drawn while dragging
};
Rotation rotation;

// The direction from the pivot to p; straight right for the pivot itself.
Turn directionTo(Point p) {
  const int64_t dx = p.x - rotation.pivot.x, dy = p.y - rotation.pivot.y;
  const int64_t length = integerSqrt(uint64_t(dx * dx + dy * dy));
  if (length == 0) return Turn{};
  return Turn{int32_t((dx << 16) / length), int32_t((dy << 16) / length)};
}

int16_t along(int start, int size, int32_t factor) { return int16_t(start + ((int64_t(size) * factor + 0x8000) >> 16)); }

void drawBox() { complementLoop(rotation.box, 4); }

void boxShow() {
  const Turn t = directionTo(toolState.current);
  const int w = customBrush.base.w, h = customBrush.base.h;
  Point* q = rotation.box;
  q[0] = rotation.pivot;
  q[1] = Point{along(q[0].x, w, t.cos), along(q[0].y, w, t.sin)};
  q[2] = Point{along(q[1].x, h, t.sin), along(q[1].y, h, -t.cos)};
  q[3] = Point{along(q[0].x, h, t.sin), along(q[0].y, h, -t.cos)};
  drawBox();
}

void pressed() {
  rotation.pivot = Point{int16_t(toolState.current.x - brushWidth()), toolState.current.y};
}

// The base copy turned toward the release point.
void released() {
  if (customBrush.transformKind != TRANSFORM_ROTATION) return;
  const Point p = toolState.releasePoint;
  if (p.y == rotation.pivot.y && p.x >= rotation.pivot.x) {
    restoreBase();
    return;
  }
  const int result = turnBrushFromBase(directionTo(p));
  if (result == TURN_DONE) {
    setRuleHandle();
    return;
  }
  restoreBase();
  if (result == TURN_NO_ROOM) alertMemoryOperation();
}

bool start() {
  if (!customBrushInUse()) return false;
  if (customBrush.transformKind == TRANSFORM_ROTATION && brushFromBase() != 0) {
    transformFailed(false);
    return false;
  }
  if (beginTransform(TRANSFORM_ROTATION) != 0) return false;
  Brush& b = theCustomBrush();
  customBrush.base.handleX = b.handleX;
  customBrush.base.handleY = b.handleY;
  b.handleX = int16_t(brushWidth());
  b.handleY = int16_t(brushHeight());
  return true;
}

constexpr TransformTool kRotation{start, true, pressed, boxShow, nullptr, drawBox, released, restoreBase};
void setup(int reactivate) { transformToolSetup(kRotation, reactivate); }

}  // namespace

int turnBrushFromBase(const Turn& t) {
  const BrushBase& base = customBrush.base;
  int w = 0, h = 0;
  turnedSize(base.w, base.h, t, &w, &h);
  if (w > picture.screenRect.w || h > picture.screenRect.h) return TURN_NO_ROOM;
  const BusyPointer busy;
  PixelGrid from, to;
  baseGrid(from);
  to.resize(w, h);
  if (!turnGrid(from, t, base.transparentColour, to, userAbort)) return TURN_STOPPED;
  return brushFromGrid(to) == 0 ? TURN_DONE : TURN_NO_ROOM;
}

void rotateToolInstall() { toolSetupInstall(TOOL_ROTATE, setup); }
