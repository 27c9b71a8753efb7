/*
 * Adapts the engine's undo, clear, brush and symmetry actions to the handler signature of the
 * command table and enters them there under their key codes.
 */
#include "paint/paint_commands.h"

#include "input/commands.h"
#include "input/tool_state.h"
#include "paint/airbrush.h"
#include "paint/brush.h"
#include "paint/brush_select.h"
#include "paint/surface.h"
#include "paint/symmetry_tools.h"

void commandUndo(uint16_t) {
  removeFeedback();
  undo();
}

void commandClear(uint16_t) { clearPicture(); }

void commandBrushSize(uint16_t code) {
  const bool larger = code == CMD_KEY_BRUSH_BIGGER;
  if (toolState.currentTool == TOOL_AIRBRUSH) {
    airbrushSizeKey(larger);
    return;
  }
  brushSizeKey(larger);
}

// built == 0 means the one-pixel brush is current, so the key asks for lastNonZero; with another
// brush built it asks for code 0.
void commandOnePixelBrush(uint16_t) { requestBrush(brushes.built == 0 ? brushes.lastNonZero : BrushCode(0)); }

void paintCommandsInstall() {
  commandSet(CMD_KEY_UNDO, commandUndo);
  commandSet(CMD_KEY_CLEAR, commandClear);
  commandSet(CMD_KEY_BRUSH_BIGGER, commandBrushSize);
  commandSet(CMD_KEY_BRUSH_SMALLER, commandBrushSize);
  commandSet(CMD_KEY_ONE_PIXEL_BRUSH, commandOnePixelBrush);
  commandSet(CMD_KEY_SYMMETRY, commandSymmetry);
}
