/*
 * Drives the current tool from the mouse calls of the page view. Each call first selects a tool
 * left pending, turns the position into a page point, and then runs the slots for entering,
 * moving, pressing, releasing or leaving. All of it works on the shared toolState, where dragging
 * decides whether the hover or the drag feedback is meant. Feedback is therefore taken off before
 * that field changes and shown again afterwards. A tool that marked itself completed is finished
 * only once its slots have returned.
 */
#include "input/tool_mouse.h"

#include <cstdlib>

#include "input/input_events.h"
#include "input/screen_regions.h"
#include "input/tool_calls.h"
#include "input/tool_snap.h"

namespace {

void moveTo(Point p) {
  toolState.previous = toolState.current;
  toolState.current = p;
}

bool samePoint(Point a, Point b) { return a.x == b.x && a.y == b.y; }

Point pagePoint(int16_t x, int16_t y, uint8_t modifiers) {
  if (toolHooks.pageFromView) toolHooks.pageFromView(&x, &y);
  // The lock comes after the grid, so the coordinate it holds is one that was already snapped.
  return shiftLock(gridSnap(Point{x, y}), modifiers & MOD_SHIFT);
}

// The size from the anchor: the differences plus 1, except for the rectangle pick-up,
// where the edge counts only when the Exclude Edge preference equals Alt at the press.
int16_t extent(int a, int b) {
  const ToolState& t = toolState;
  bool withEdge = true;
  if (t.currentTool == TOOL_PICK_UP_RECT) {
    const bool exclude = toolHooks.excludeEdge && toolHooks.excludeEdge();
    // Alt reverses the preference for one drag. From 10 to 14 the size is 5 with both off or both
    // on, and 4 when just one is on.
    withEdge = exclude == t.altAtPress;
  }
  const int size = std::abs(a - b) + (withEdge ? 1 : 0);
  return int16_t(size < 1 ? 1 : size);
}

void showCoordinates(Point p) {
  if (!toolHooks.showCoordinates) return;
  const ToolState& t = toolState;
  if (!t.dragging) {
    toolHooks.showCoordinates(p.x, p.y, false);
    return;
  }
  toolHooks.showCoordinates(extent(p.x, t.anchor.x), extent(p.y, t.anchor.y), true);
}

void enter(Point p) {
  ToolState& t = toolState;
  // showFeedback does nothing while active is false, so this has to come before it.
  t.active = true;
  t.currentEntry->setup(1);
  setToolPointer(toolPointerShape());
  t.dragging = 0;
  t.current = t.previous = p;
  showFeedback();
}

void leave() {
  removeFeedback();
  setToolPointer(POINTER_ARROW);
  toolState.active = false;
}

// Hover and drag moves alike: the move slot, or hide, move and show again.
struct MoveSlots {
  ToolSlot move;
  ToolSlot hide;
  ToolSlot show;
  ToolSlot bracket;
  uint16_t symmetryFlag;
};

void moveFeedback(Point p, const MoveSlots& s) {
  ToolState& t = toolState;
  if (!t.feedbackShown) {
    moveTo(p);
    showFeedback();
    return;
  }
  if (samePoint(p, t.current) && !t.forceRedraw) return;
  // Read once, so that the copies taken away and the copies drawn again are of the same kind even
  // if a slot changes the state.
  const bool dragging = t.dragging;
  runSlot(s.bracket);
  // The copies are drawn by complementing: this call removes them at the old point, and the one
  // after the move draws them at the new point.
  symmetricCopies(s.symmetryFlag, dragging);
  if (s.move) {
    moveTo(p);
    s.move();
  } else {
    runSlot(s.hide);
    moveTo(p);
    runSlot(s.show);
  }
  symmetricCopies(s.symmetryFlag, dragging);
  runSlot(s.bracket);
}

void hoverMove(Point p) {
  const ToolSlots& s = toolState.slots;
  moveFeedback(p, {s.hoverMove, s.hoverHide, s.hoverShow, s.hoverBracket, TF_HOVER_SYMMETRY});
}

void dragMove(Point p) {
  const ToolSlots& s = toolState.slots;
  moveFeedback(p, {s.dragMove, s.dragHide, s.dragShow, nullptr, TF_DRAG_SYMMETRY});
}

void press(Point p, int button, uint8_t modifiers) {
  ToolState& t = toolState;
  t.busy = true;
  // Must run while dragging is still 0, or the drag slots would be asked to hide what the hover
  // slots drew.
  removeFeedback();
  t.dragging = 1;
  setToolPointer(toolPointerShape());
  t.button = uint8_t(button == BUTTON_RIGHT ? BUTTON_RIGHT : BUTTON_LEFT);
  t.shiftAtPress = modifiers & MOD_SHIFT;
  t.altAtPress = modifiers & MOD_ALT;
  t.ctrlAtPress = modifiers & MOD_CTRL;
  moveTo(p);
  t.anchor = p;
  const uint16_t flags = t.currentFlags;
  // The snapshot is taken before the erase, stroke and permanent hooks and the press slot, so undo
  // goes back to the state before them.
  if (!(flags & TF_NO_UNDO) && toolHooks.undoSnapshot) toolHooks.undoSnapshot();
  t.erasing = t.button == BUTTON_RIGHT && !(flags & TF_NO_ERASE);
  if (t.erasing && toolHooks.beginErase) toolHooks.beginErase();
  if (toolHooks.beginStroke) toolHooks.beginStroke();
  // Lets moveFeedback redraw on calls where the point has not changed, such as ticks with the
  // pointer at rest.
  t.forceRedraw = flags & TF_ALWAYS_REDRAW;
  t.permanent = (flags & TF_PERMANENT) || t.ctrlAtPress;
  if (t.permanent && toolHooks.beginPermanent) toolHooks.beginPermanent();
  runSlot(t.slots.press);
  showFeedback();
  t.busy = false;
}

void release(Point p) {
  ToolState& t = toolState;
  // A release without a press seen by the tool, for example after an enter reset dragging, is
  // ignored.
  if (!t.dragging) return;
  t.forceRedraw = false;
  t.busy = true;
  t.releasePoint = p;  // the short path's test compares it with the feedback's point
  const bool shortPath = (t.currentFlags & TF_SHORT_RELEASE) && toolHooks.shortRelease &&
                         toolHooks.shortRelease();
  // On the short path the drawn feedback stays on the screen and the release slot is skipped;
  // clearing the flag alone lets the next tool show its own.
  if (shortPath) t.feedbackShown = false;
  else removeFeedback();
  t.dragging = 0;
  if (!shortPath) runSlot(t.slots.release);
  if (t.permanent && toolHooks.endPermanent) toolHooks.endPermanent();
  t.permanent = false;
  if (t.erasing && toolHooks.endErase) toolHooks.endErase();
  t.erasing = false;
  if (toolHooks.endStroke) toolHooks.endStroke();
  t.button = 0;
  // Saved before the next tool is selected, so that the setup of a following stage can already
  // read the points of this one.
  t.previousAnchor = t.anchor;
  t.previousRelease = t.releasePoint;
  selectNextTool();
  showFeedback();
  t.busy = false;
}

}  // namespace

void toolMouse(int code, int button, int16_t x, int16_t y, uint8_t modifiers) {
  ToolState& t = toolState;
  if (t.pendingTool != kToolReturn) {
    const int pending = t.pendingTool;
    // Cleared first, so that a setup run by selectTool can leave a new request. The selection
    // precedes pagePoint because the tool's flags decide on grid and lock.
    t.pendingTool = kToolReturn;
    selectTool(pending);
  }
  const Point p = pagePoint(x, y, modifiers);
  showCoordinates(p);
  switch (code) {
    case MOUSE_ENTER: enter(p); break;
    case MOUSE_LEAVE: leave(); break;
    case MOUSE_DOWN: press(p, button, modifiers); break;
    case MOUSE_UP: release(p); break;
    default:
      if (t.dragging) dragMove(p);
      else hoverMove(p);
      break;
  }
  if (t.completed) {
    t.completed = false;
    finishTool();
  }
  if (t.afterEvent) t.afterEvent();
}
