/*
 * Connects the brush tools and the custom brush to the rest of the program through hooks and
 * command entries, and disconnects them at the end. Stopping releases the brush's rasters and
 * clears the three hooks set at the start.
 */
#include "brush/brush_start.h"

#include "brush/brush_size.h"
#include "brush/custom_brush.h"
#include "brush/persp_tool.h"
#include "brush/pick_up_tools.h"
#include "brush/transform_tools.h"
#include "display/palette_commands.h"
#include "input/commands.h"
#include "input/tool_state.h"
#include "raster/memory_primitives.h"

void brushStart() {
  pickUpToolsInstall();
  stretchToolInstall();
  shearToolInstall();
  rotateToolInstall();
  bendToolInstall();
  perspectiveStart();
  paletteHooks.customBrushRanges = []() -> const CycleRange* {
    // The ranges array is not cleared when the brush is released, so the brush's existence decides
    // whether it counts.
    return customBrushExists() ? customBrush.ranges : nullptr;
  };
  // Gives up only the base copy under memory pressure; the brush itself stays, but can no longer
  // be restored.
  memReleaseHooks.brushRestore = releaseBaseForMemory;
  toolHooks.excludeEdge = [] { return customBrush.excludeEdge; };
  // The size keys scale the custom brush; the built-in brush and the airbrush keep theirs.
  commandSet(CMD_KEY_BRUSH_BIGGER, commandBrushStep);
  commandSet(CMD_KEY_BRUSH_SMALLER, commandBrushStep);
}

void brushStop() {
  perspectiveStop();
  customBrushRelease();
  paletteHooks.customBrushRanges = nullptr;
  memReleaseHooks.brushRestore = nullptr;
  toolHooks.excludeEdge = nullptr;
}
