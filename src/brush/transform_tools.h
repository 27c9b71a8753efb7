// The interactive brush transforms, each a tool of its own that works on the custom brush
// from a base copy: stretch (22 both ways, 64 width, 65 height), rotation by any angle (23),
// bend (32 left-and-right, 33 up-and-down) and shear (24 left-and-right, 66 up-and-down).
// Selecting one with a built-in brush, or without memory for the base copy, goes back to
// the tool before.
#pragma once

#include "brush/grid_transforms.h"
#include "input/tool_state.h"

enum : int {
  TOOL_STRETCH = 22,
  TOOL_ROTATE = 23,
  TOOL_SHEAR = 24,
  TOOL_BEND = 32,
  TOOL_BEND_UP_DOWN = 33,
  TOOL_STRETCH_WIDTH = 64,
  TOOL_STRETCH_HEIGHT = 65,
  TOOL_SHEAR_UP_DOWN = 66,
};

void stretchToolInstall();
void shearToolInstall();
void rotateToolInstall();
void bendToolInstall();

enum : int { TURN_DONE = 0, TURN_NO_ROOM = 1, TURN_STOPPED = 2 };
// The brush made from the base copy turned by t (the rotation tool's release); TURN_NO_ROOM
// when the turned brush passes the screen or memory is short, TURN_STOPPED after Space.
// The brush is then as it was.
int turnBrushFromBase(const Turn& t);

// What the tools share.
// A transform tool: at selection `start` takes the base copy and places the handle (false
// refuses the tool: back to the last drawing tool); between drags the ghost shows the brush,
// framed by its placement rectangle for the tools whose drag draws no brush. Drag slots left
// null show the ghost.
struct TransformTool {
  bool (*start)();
  bool framed;
  ToolSlot press;
  ToolSlot dragShow;
  ToolSlot dragMove;
  ToolSlot dragHide;
  ToolSlot release;
  ToolSlot exitHook;
};
void transformToolSetup(const TransformTool& tool, int reactivate);
// The ghost of the custom brush at the pointer, and off.
void transformGhostShow();
void transformGhostHide();
// The mode in force kept while a tool draws its ghost in Paint mode, and put back.
void paintModeForTool();
void paintModeAfterTool();
// A transform that could not be built: the feedback off, the base copy back (and the mode
// kept by paintModeForTool), the memory alert; the tool then does nothing until its release.
void transformFailed(bool modeKept);
