#include "brush/transform_tools.h"

#include "brush/custom_brush.h"
#include "input/tool_state.h"
#include "paint/ghost.h"
#include "paint/paint_mode.h"
#include "platform/alert_messages.h"

namespace {

uint8_t modeBefore = MODE_PAINT;

}  // namespace

void transformGhostShow() { moveGhost(toolState.current.x, toolState.current.y); }
void transformGhostHide() { hideGhost(theCustomBrush()); }

void transformToolRefused() { selectTool(toolState.lastDrawingTool); }

void paintModeForTool() {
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
