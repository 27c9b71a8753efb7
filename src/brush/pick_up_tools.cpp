#include "brush/pick_up_tools.h"

#include <algorithm>

#include "brush/custom_brush.h"
#include "brush/pick_up.h"
#include "brush/transform_feedback.h"
#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/square_units.h"

namespace {

enum : int {
  kOutlineFirst = 34,
  kOutlineContinuing = 35,
  kRectangleSecond = 54,
  kRectangleThird = 55,
  kOutlineSecond = 56,
  kOutlineThird = 57,
};

// --- Rectangles -------------------------------------------------------------------------

// The dragged rectangle; one pixel less each way when the Exclude Edge switch differs from
// Alt at the press.
Rect draggedRectangle(Point to) {
  const ToolState& t = toolState;
  Rect r;
  rectFromCorners(&r, t.anchor.x, t.anchor.y, to.x, to.y);
  if (customBrush.excludeEdge != t.altAtPress) {
    r.w = int16_t(std::max(1, r.w - 1));
    r.h = int16_t(std::max(1, r.h - 1));
  }
  return r;
}

Rect shownFrame;

void frameShow() {
  shownFrame = draggedRectangle(toolState.current);
  complementFrame(shownFrame);
}
void frameHide() { complementFrame(shownFrame); }

void rectangleRelease() {
  if (pickUpRectangle(draggedRectangle(toolState.releasePoint)) != PICK_UP_DONE) return;
  finishPickUp(toolState.currentTool == kRectangleSecond);
}

void setupRectangle(int) {
  ToolSlots& s = toolState.slots;
  s.dragShow = frameShow;
  s.dragHide = frameHide;
  s.release = rectangleRelease;
}

// --- Freehand outlines ------------------------------------------------------------------

constexpr int kOutlineCapacity = 512;
constexpr int kCloseDistance = 5;

struct Outline {
  Point points[kOutlineCapacity + 1];  // room for the closing point
  int count = 0;
  Point hoverTo;         // where the rubber band from the last point ends
  bool replace = false;  // begun with the second picture's tool: the brush paints in Replace
};
Outline outline;

Point lastPoint() { return outline.points[outline.count - 1]; }

// A vertex with its rubber band from the one before; repeats and points beyond the
// capacity are left out.
void addPoint(Point p) {
  Outline& o = outline;
  if (o.count >= kOutlineCapacity) return;
  if (o.count > 0) {
    const Point last = lastPoint();
    if (last.x == p.x && last.y == p.y) return;
    complementLine(last.x, last.y, p.x, p.y);
  }
  o.points[o.count++] = p;
}

void eraseBands() {
  const Outline& o = outline;
  for (int i = 1; i < o.count; ++i) complementLine(o.points[i - 1].x, o.points[i - 1].y, o.points[i].x, o.points[i].y);
}

void dropOutline() {
  eraseBands();
  outline.count = 0;
}

bool nearFirst(Point p) {
  const Point f = outline.points[0];
  const int64_t dx = p.x - f.x, dy = p.y - f.y;
  return integerSqrt(uint64_t(dx * dx + dy * dy)) < uint32_t(kCloseDistance);
}

// The closed outline picked up; without enough points the outline tool starts again.
void closeOutline() {
  Outline& o = outline;
  const int n = o.count;
  dropOutline();
  if (n < 3) {
    toolState.pendingNext = kOutlineFirst;
    return;
  }
  o.points[n] = o.points[0];
  pickUpOutline(o.points, n + 1, o.replace);
}

void startOutline() {
  dropOutline();
  outline.replace = toolState.currentTool == kOutlineSecond;
  addPoint(toolState.anchor);
}

void addCurrent() { addPoint(toolState.current); }
void addRelease() { addPoint(toolState.releasePoint); }

void bandShow() {
  if (outline.count == 0) return;
  outline.hoverTo = toolState.current;
  const Point last = lastPoint();
  complementLine(last.x, last.y, outline.hoverTo.x, outline.hoverTo.y);
}

void bandHide() {
  if (outline.count == 0) return;
  const Point last = lastPoint();
  complementLine(last.x, last.y, outline.hoverTo.x, outline.hoverTo.y);
}

void continuingRelease() {
  const Point p = toolState.releasePoint;
  if (outline.count > 2 && nearFirst(p)) {
    closeOutline();
    return;
  }
  addPoint(p);
}

void setupOutlineFirst(int) {
  ToolSlots& s = toolState.slots;
  s.press = startOutline;
  s.dragMove = addCurrent;
  s.release = addRelease;
  s.exitHook = dropOutline;
}

void setupOutlineContinuing(int) {
  ToolSlots& s = toolState.slots;
  s.hoverShow = bandShow;
  s.hoverHide = bandHide;
  s.dragMove = addCurrent;
  s.release = continuingRelease;
  s.exitHook = dropOutline;
  s.secondExitHook = closeOutline;
}

}  // namespace

void pickUpToolsInstall() {
  for (int tool : {int(TOOL_PICK_UP_RECT), int(kRectangleSecond), int(kRectangleThird)}) {
    toolSetupInstall(tool, setupRectangle);
  }
  for (int tool : {int(kOutlineFirst), int(kOutlineSecond), int(kOutlineThird)}) {
    toolSetupInstall(tool, setupOutlineFirst);
  }
  toolSetupInstall(kOutlineContinuing, setupOutlineContinuing);
}
