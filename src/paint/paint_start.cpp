/*
 * Connects the painting engine to the tool state machine, the toolbox and the palette when a
 * screen format starts, and takes it down when the format ends. Starting stores the settings,
 * clears the working surface, fills the shared hook tables, lets each tool install itself and
 * finally selects the requested brush. From then on control comes in through the hooks, most of
 * which pass straight to an engine function.
 */
#include "paint/paint_start.h"

#include "display/palette_commands.h"
#include "input/tool_state.h"
#include "input/toolbox_actions.h"
#include "paint/airbrush.h"
#include "paint/brush.h"
#include "paint/brush_select.h"
#include "paint/brush_selector.h"
#include "paint/brush_size_tool.h"
#include "paint/colour_blend.h"
#include "paint/colour_pick.h"
#include "paint/direction_drag.h"
#include "paint/fill_level.h"
#include "paint/fill_type.h"
#include "paint/fixed_background.h"
#include "paint/filled_polygon_tools.h"
#include "paint/flood_fill.h"
#include "paint/freehand_tools.h"
#include "paint/grid_tool.h"
#include "paint/hand_tool.h"
#include "paint/line_tools.h"
#include "paint/line_routines.h"
#include "paint/paint_commands.h"
#include "paint/page_view.h"
#include "paint/page_view_commands.h"
#include "paint/paint_mode.h"
#include "paint/polygon_tools.h"
#include "paint/rotated_ellipse.h"
#include "paint/shape_tools.h"
#include "paint/square_units.h"
#include "paint/stamp.h"
#include "paint/surface.h"
#include "paint/symmetry.h"
#include "paint/symmetry_tools.h"
#include "paint/tool_feedback.h"
#include "paint/window_points.h"

namespace {

// The stamp and the line routine follow the drawing state: preview or permanent, erasing.
void drawingChanged() {
  chooseStamp();
  chooseLineRoutine();
}

void pressSnapshot() { commit(false); }

void strokeStart() {
  // The stroke begins before the routines are chosen, so that they are picked for the state the
  // stroke draws in.
  beginStroke();
  drawingChanged();
}

void eraseOn() { beginErase(); }
void eraseOff() { endErase(); }

// The pointer byte's brush switch: the one-pixel brush, or the user's brush back.
void brushSwitch(bool onePixel) { selectBrush(onePixel ? 0 : brushes.requested); }

void installHooks() {
  ToolHooks& t = toolHooks;
  t.brushSwitch = brushSwitch;
  t.undoSnapshot = pressSnapshot;
  t.beginErase = eraseOn;
  t.endErase = eraseOff;
  t.beginStroke = strokeStart;
  t.endStroke = drawingChanged;
  t.beginPermanent = permanentOn;
  t.endPermanent = permanentOff;
  t.brushShown = [] { return rasterHasMemory(currentBrush().image); };
  t.shortRelease = keepFeedbackAtRelease;
  symmetryBackgroundFixed = [] { return backgroundState.backgroundFixed; };
  ToolboxHooks& b = toolboxHooks;
  b.drawBrushCell = drawBrushCell;
  b.chooseBrush = chooseBrushCell;
  b.brushSizeFor = brushSizeFor;
  // Goes through the key's command so that the toolbox undo also removes feedback first; the code
  // passed is ignored there.
  b.undo = [] { commandUndo(0); };
  b.clear = clearPicture;
  b.ellipseSelect = selectRotatedEllipse;
  // Blends and fill levels worked out for the old colours no longer hold once the palette changes,
  // so both caches are dropped.
  paletteHooks.coloursChanged = [] {
    blendsForget();
    levelCacheForget();
  };
}

}  // namespace

void paintStart(const PaintSettings& settings) {
  aspectSet(settings.aspect);
  aspectConversion.squareAspect = settings.squareAspect;
  // Set again at each start, because paintModesStop leaves this field as it was.
  paintModes.fastFeedback = settings.fastFeedback;
  surface = WorkingSurface{};
  installHooks();
  pageViewInstall();
  pageViewCommandsInstall();
  freehandToolsInstall();
  handToolInstall();
  brushSizeToolInstall();
  colourPickInstall();
  airbrushInstall();
  lineToolsInstall();
  shapeToolsInstall();
  rotatedEllipseInstall();
  polygonToolsInstall();
  windowPointsInstall();
  filledPolygonToolsInstall();
  symmetryToolsInstall();
  gridToolInstall();
  floodFillInstall();
  directionDragInstall();
  fillTypeInstall();
  toolboxHooks.fillAvailable = fillAvailable;
  brushes.built = kCustomBrush;
  // Nothing here resets the requested code, so the brush selected is whatever brushes.requested
  // holds on entry.
  selectBrush(brushes.requested);
}

void paintStop() {
  pageViewStop();
  brushesRelease();
  fillTypeStop();
  paintModesStop();
  // Cleared last, after the page view, the brushes, the fill type and the modes have been stopped.
  surface = WorkingSurface{};
}
