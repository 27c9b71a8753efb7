/*
 * Fills the input slots from a tool's callbacks and holds what the tools share: ghost, frame,
 * paint mode and the retreat from a failed transform. On selection the slots are filled only once
 * start accepts; a reactivation skips start. The frame and the earlier mode are single saved
 * values, so shows and hides must pair up.
 */
#include "brush/transform_tools.h"

#include "brush/custom_brush.h"
#include "brush/transform_feedback.h"
#include "input/tool_state.h"
#include "paint/ghost.h"
#include "paint/paint_mode.h"
#include "platform/alert_messages.h"

namespace {

uint8_t modeBefore = MODE_PAINT;
Rect frame;  // the placement drawn around the ghost

void framedShow() {
  transformGhostShow();
  frame = theCustomBrush().placeRect;
  complementFrame(frame);
}

void framedHide() {
  // Undoes framedShow in reverse, and with the saved rectangle, because placeRect may have changed
  // since the frame was drawn.
  complementFrame(frame);
  transformGhostHide();
}

ToolSlot orGhost(ToolSlot slot, ToolSlot ghost) { return slot ? slot : ghost; }

}  // namespace

void transformToolSetup(const TransformTool& tool, int reactivate) {
  if (!reactivate && !tool.start()) {
    selectTool(toolState.lastDrawingTool);
    return;
  }
  ToolSlots& s = toolState.slots;
  s.hoverShow = tool.framed ? framedShow : transformGhostShow;
  s.hoverMove = tool.framed ? nullptr : transformGhostShow;
  s.hoverHide = tool.framed ? framedHide : transformGhostHide;
  s.press = tool.press;
  s.dragShow = orGhost(tool.dragShow, transformGhostShow);
  s.dragMove = tool.dragMove;
  s.dragHide = orGhost(tool.dragHide, transformGhostHide);
  s.release = tool.release;
  s.exitHook = tool.exitHook;
}

void transformGhostShow() { moveGhost(toolState.current.x, toolState.current.y); }
void transformGhostHide() { hideGhost(theCustomBrush()); }

void paintModeForTool() {
  // A second call before paintModeAfterTool would save MODE_PAINT over the user's mode.
  modeBefore = paintModes.mode;
  setPaintMode(MODE_PAINT);
}

void paintModeAfterTool() { setPaintMode(modeBefore); }

void transformFailed(bool modeKept) {
  removeFeedback();
  transformGhostHide();
  restoreBase();
  if (modeKept) paintModeAfterTool();
  alertMemoryOperation();
  ToolSlots& s = toolState.slots;
  s.dragShow = s.dragMove = s.dragHide = s.release = s.exitHook = nullptr;
}
