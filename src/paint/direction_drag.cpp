/*
 * Puts a second drag between a figure and its painting: gradientDirectionDrag stores the figure's
 * routines and tool points in drag, and release puts the points back and runs hide, then finish.
 * There is one such record, so a new call replaces the one before.
 */
#include "paint/direction_drag.h"

#include "paint/fill_type.h"
#include "paint/gradient_profile.h"
#include "paint/line_routines.h"
#include "paint/tool_feedback.h"

namespace {

constexpr int kDirectionTool = 41;

struct Drag {
  Point centre;
  ToolSlot outline = nullptr;
  ToolSlot hide = nullptr;
  ToolSlot finish = nullptr;
  Point points[6];  // the tool points as the figure left them
};
Drag drag;

Point* toolPoint(int i) {
  ToolState& t = toolState;
  Point* const points[] = {&t.current, &t.previous, &t.anchor, &t.releasePoint, &t.previousAnchor, &t.previousRelease};
  return points[i];
}

void run(ToolSlot slot) {
  if (slot) slot();
}

// Drawn again it is gone.
void band() {
  const Point& c = drag.centre;
  rubberLine(c.x, c.y, toolState.current.x, toolState.current.y);
}

void release() {
  // Copied because the loop below overwrites releasePoint with the figure's own.
  const Point p = toolState.releasePoint;
  setGradientDirection(drag.centre.x - p.x, drag.centre.y - p.y);  // away from the pointer
  gradientShape.centre = drag.centre;
  gradientShape.highlight = fillKind() < FILL_CIRCULAR ? drag.centre : p;
  // This comes before hide and finish so that they see the tool points the figure had when the
  // drag was asked for, not this drag's.
  for (int i = 0; i < 6; ++i) *toolPoint(i) = drag.points[i];
  run(drag.hide);
  run(drag.finish);
}

void setup(int) {
  ToolSlots& s = toolState.slots;
  feedbackSlots(s, band, band, true);
  s.release = release;
  s.exitHook = drag.hide;
}

}  // namespace

void gradientDirectionDrag(Point centre, ToolSlot outline, ToolSlot hide, ToolSlot finish) {
  drag = Drag{centre, outline, hide, finish, {}};
  for (int i = 0; i < 6; ++i) drag.points[i] = *toolPoint(i);
  run(outline);
  toolState.pendingNext = kDirectionTool;
}

void directionDragInstall() { toolSetupInstall(kDirectionTool, setup); }
