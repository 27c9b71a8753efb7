#include "brush/pick_up_tools.h"

#include <algorithm>

#include "brush/custom_brush.h"
#include "brush/pick_up.h"
#include "brush/transform_feedback.h"
#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/line_routines.h"
#include "paint/point_list.h"
#include "paint/polygon_tools.h"
#include "paint/surface.h"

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

// The outline's points are the filled polygons' point list; its bands are rubber bands.
constexpr int kCloseDistance = 5;

struct Outline {
  Point hoverTo;         // where the band from the last point ends
  bool replace = false;  // begun with the second picture's tool: the brush paints in Replace
};
Outline outline;

Point lastPoint() { return pointListAt(pointList.count - 1); }

// A vertex with its band from the one before; repeats are left out.
void addPoint(Point p) {
  if (pointList.count > 0) {
    const Point last = lastPoint();
    if (last.x == p.x && last.y == p.y) return;
    rubberLine(last.x, last.y, p.x, p.y);
  }
  pointListAdd(p);
}

void dropOutline() {
  erasePreview();
  pointListFree();
}

// The closed outline picked up; without enough points the outline tool starts again.
void closeOutline() {
  const int n = pointList.count;
  Point points[kPointListCapacity + 1];
  for (int i = 0; i < n; ++i) points[i] = pointListAt(i);
  dropOutline();
  if (n < 3) {
    toolState.pendingNext = kOutlineFirst;
    return;
  }
  points[n] = points[0];
  pickUpOutline(points, n + 1, outline.replace);
}

void startOutline() {
  dropOutline();
  pointListStart();
  outline.replace = toolState.currentTool == kOutlineSecond;
  addPoint(toolState.anchor);
}

void addCurrent() { addPoint(toolState.current); }
void addRelease() { addPoint(toolState.releasePoint); }

void band() {
  const Point last = lastPoint();
  rubberLine(last.x, last.y, outline.hoverTo.x, outline.hoverTo.y);
}

void bandShow() {
  if (pointList.count == 0) return;
  outline.hoverTo = toolState.current;
  band();
}

void bandHide() {
  if (pointList.count > 0) band();
}

void continuingRelease() {
  const Point p = toolState.releasePoint;
  if (pointList.count > 2 && nearPoint(p, pointListAt(0), kCloseDistance)) {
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
