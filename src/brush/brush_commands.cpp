/*
 * Handles the menu commands that restore the custom brush, open a transform tool, or switch the
 * pick-up and handle rules. Restoring and transforming first test whether the custom brush is in
 * use and take another route when it is not. The two switches pass their command code to setMark,
 * so the menu mark follows the flag that the paired query reads.
 */
#include "brush/brush_commands.h"

#include "brush/custom_brush.h"
#include "brush/perspective.h"
#include "brush/transform_tools.h"
#include "input/commands_codes.h"
#include "input/menu_marks.h"
#include "input/tool_state.h"
#include "paint/brush_select.h"
#include "paint/brush_size_tool.h"
#include "paint/mode_commands.h"
#include "platform/alert_messages.h"

namespace {

struct TransformCommand {
  uint16_t code;
  uint8_t tool;
};
// Read both ways: commandTransformTool searches by code, isTransformTool by tool, so a new
// transform needs just one row here.
constexpr TransformCommand kTransformCommands[] = {
    {CMD_STRETCH_BOTH, TOOL_STRETCH},  {CMD_STRETCH_WIDTH, TOOL_STRETCH_WIDTH},
    {CMD_STRETCH_HEIGHT, TOOL_STRETCH_HEIGHT}, {CMD_ROTATE_ANY, TOOL_ROTATE},
    {CMD_BEND_HORIZONTAL, TOOL_BEND},  {CMD_BEND_VERTICAL, TOOL_BEND_UP_DOWN},
    {CMD_SHEAR_HORIZONTAL, TOOL_SHEAR}, {CMD_SHEAR_VERTICAL, TOOL_SHEAR_UP_DOWN},
};

bool isTransformTool(int tool) {
  for (const TransformCommand& c : kTransformCommands) {
    if (c.tool == tool) return true;
  }
  return false;
}

}  // namespace

void restoreBrush() {
  if (!customBrushInUse() || !toolPaintsWithBrush()) {
    if (customBrushExists()) {
      paintWithCustomBrush();
    } else {
      alertToolNeedsBrush();
    }
  } else {
    removeFeedback();
    restoreBase();
    // restoreBase has ended the transform family, so a transform tool gives way to the last
    // drawing tool.
    if (isTransformTool(toolState.currentTool)) selectTool(toolState.lastDrawingTool);
  }
  commandPaintMode(CMD_MODE_PAINT);
}

void commandRestoreBrush(uint16_t) { restoreBrush(); }

void commandTransformTool(uint16_t code) {
  for (const TransformCommand& c : kTransformCommands) {
    if (c.code != code) continue;
    if (customBrushInUse()) {
      chooseTool(c.tool);
    } else if (code == CMD_STRETCH_BOTH) {
      // Only stretching both ways has a built-in counterpart, the brush size tool; the other
      // transforms raise the alert.
      brushSizeFor(false);
      chooseTool(TOOL_BRUSH_SIZE);
    } else {
      alertTransformBuiltIn();
    }
    return;
  }
}

void commandExcludeEdge(uint16_t code) {
  customBrush.excludeEdge = !customBrush.excludeEdge;
  setMark(customBrush.excludeEdge, code);
}

bool excludeEdgeOn(uint16_t) { return customBrush.excludeEdge; }

void commandBrushHandle(uint16_t code) {
  brushes.handleCentred = !brushes.handleCentred;
  setMark(brushes.handleCentred, code);
  Brush& b = currentBrush();
  // The old handle is kept because the perspective code needs the shift: from 4 to 8 it is told 4.
  const int oldX = b.handleX, oldY = b.handleY;
  applyHandleRule(b);
  perspHandleMoved(b.handleX - oldX, b.handleY - oldY);
}

bool brushHandleOn(uint16_t) { return brushes.handleCentred; }
