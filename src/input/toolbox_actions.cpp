/*
 * Turns a released icon into a tool choice, a changed setting or a call through toolboxHooks. The
 * shared input is toolbox.variant: iconChooseCell stores a pop-up choice there, and the left or
 * right action then reads it, so that order matters. Both buttons use the same selection helpers,
 * so the fill and rotated ellipse tools go through the same checks either way.
 */
#include "input/toolbox_actions.h"

#include "display/palette.h"
#include "input/colour_indicator.h"
#include "input/palette_panel.h"
#include "input/tool_snap.h"
#include "input/tool_state.h"
#include "input/toolbox.h"
#include "input/toolbox_popup.h"
#include "platform/alert_messages.h"
#include "raster/pixel_layout.h"

ToolboxHooks toolboxHooks;

namespace {

// Variants 4 and 5 of the ellipses are the rotated ellipses.
constexpr int kFirstRotatedEllipse = 4;

void call(void (*hook)()) {
  if (hook) hook();
}

// Filled or outline is read from the tool's table flag, not from its place in the variant list,
// and decides which requester a right click opens.
bool filledVariant(int icon) {
  return toolEntry(variantTool(icon)).flags & TF_ONE_PIXEL_FEEDBACK;
}

void selectVariant(int icon) {
  const int v = toolbox.variant[icon];
  if (icon == ICON_ELLIPSES && v >= kFirstRotatedEllipse) {
    const bool filled = v > kFirstRotatedEllipse;
    // Variant 4 passes false and variant 5 true, and the hook takes over the selection. Without
    // it, their tools 48 and 49 are chosen like others.
    if (toolboxHooks.ellipseSelect) {
      toolboxHooks.ellipseSelect(filled);
      return;
    }
  }
  chooseTool(variantTool(icon));
}

void selectFill() {
  // A null hook lets the fill tool through, whereas in selectPerspective a null hook refuses the
  // tool.
  if (toolboxHooks.fillAvailable && !toolboxHooks.fillAvailable()) {
    alertFillToolUnavailable();
    return;
  }
  chooseTool(TOOL_FILL);
}

void selectPerspective() {
  if (!toolboxHooks.perspectiveAvailable || !toolboxHooks.perspectiveAvailable()) {
    alertPerspectiveNeedsBrush();
    return;
  }
  chooseTool(TOOL_PERSPECTIVE);
}

// Variant 3 gives factor 4. The hook receives factor 1 as well, to switch off; without the hook,
// factor 1 does nothing.
void magnify() {
  const int factor = kMagnifierFactors[toolbox.variant[ICON_MAGNIFIER]];
  if (toolboxHooks.setMagnifier) {
    toolboxHooks.setMagnifier(factor);
    return;
  }
  if (factor > 1) chooseTool(TOOL_MAGNIFIER);
}

// The range's first colour becomes the foreground colour.
void applyRange() {
  const int range = toolbox.variant[ICON_RANGES];
  paletteState.currentRange = uint16_t(range);
  const int first = paletteState.cycleRanges[range].low;
  // A range can start above the last colour of the current layout; the foreground colour then
  // stays as it was.
  if (first < pixelLayout.colourCount) paletteSetForeground(first);
  call(toolboxHooks.rangeChosen);
  colourIndicatorDraw();  // the fill may now be a gradient, whose sample it shows
}

void toggleIcon(int icon, void (*toggle)()) {
  // The toggle must come first, because drawing reads the new state through iconInverted.
  toggle();
  toolboxDrawIcon(icon);
}

void sizeTool(bool airbrush) {
  if (toolboxHooks.brushSizeFor) toolboxHooks.brushSizeFor(airbrush);
  chooseTool(TOOL_BRUSH_SIZE);
}

}  // namespace

void iconLeftAction(int icon) {
  switch (icon) {
    case ICON_BRUSH:
      if (toolboxHooks.chooseBrush) toolboxHooks.chooseBrush(brushCellCode(toolbox.variant[icon]));
      return;
    case ICON_FILLED_FREEHAND: chooseTool(TOOL_FILLED_FREEHAND); return;
    case ICON_FILL: selectFill(); return;
    case ICON_AIRBRUSH: chooseTool(TOOL_AIRBRUSH); return;
    case ICON_TEXT:
      // A click while text is being typed keeps the typing tool instead of choosing the text tool.
      if (toolState.currentTool != TOOL_TEXT_TYPING) chooseTool(TOOL_TEXT);
      return;
    case ICON_GRID: toggleIcon(icon, [] { toggleGrid(false); }); return;
    case ICON_PERSPECTIVE: selectPerspective(); return;
    case ICON_MAGNIFIER: magnify(); return;
    case ICON_HAND: chooseTool(TOOL_HAND); return;
    case ICON_COLOUR_PICK: chooseTool(TOOL_COLOUR_PICK); return;
    case ICON_SYMMETRY:
      if (toolboxHooks.toggleSymmetry) toggleIcon(icon, toolboxHooks.toggleSymmetry);
      return;
    case ICON_UNDO: call(toolboxHooks.undo); return;
    case ICON_CLEAR: call(toolboxHooks.clear); return;
    case ICON_RANGES: applyRange(); return;
    case ICON_PATTERNS:
      if (toolboxHooks.choosePattern) toolboxHooks.choosePattern(toolbox.variant[icon]);
      colourIndicatorDraw();
      return;
    default:
      // Freehand, lines, curves, rectangles, ellipses, polygons and the pick-up end here, as they
      // have variant lists and no case of their own.
      if (iconDef(icon).variants) selectVariant(icon);
      return;
  }
}

// Where an icon has both a requester and a tool, the requester is called first, and a null hook
// still leaves the tool selected. Icons without a case, such as the hand and undo, ignore the
// right button.
void iconRightAction(int icon) {
  switch (icon) {
    case ICON_BRUSH: sizeTool(false); return;
    case ICON_LINES:
    case ICON_CURVES:
      call(toolboxHooks.frameTypeRequester);
      selectVariant(icon);
      return;
    case ICON_RECTANGLES:
    case ICON_ELLIPSES:
    case ICON_POLYGONS:
      call(filledVariant(icon) ? toolboxHooks.fillTypeRequester : toolboxHooks.frameTypeRequester);
      selectVariant(icon);
      return;
    case ICON_FILL:
      call(toolboxHooks.fillTypeRequester);
      selectFill();
      return;
    case ICON_AIRBRUSH: sizeTool(true); return;
    case ICON_TEXT: call(toolboxHooks.fontRequester); return;
    case ICON_GRID: call(toolboxHooks.gridRequester); return;
    case ICON_PERSPECTIVE: call(toolboxHooks.perspectiveSettings); return;
    case ICON_MAGNIFIER: call(toolboxHooks.viewWholePage); return;
    case ICON_SYMMETRY: call(toolboxHooks.symmetrySettings); return;
    case ICON_RANGES: call(toolboxHooks.paletteRequester); return;
    default: return;
  }
}

// The cell must be a valid index for the icon's own list, since the actions use it as one. Only
// icons with variants change their picture; the magnifier, for example, keeps its own. Nothing is
// drawn or selected here.
void iconChooseCell(int icon, int cell) {
  toolbox.variant[icon] = uint8_t(cell);
  const IconDef& d = iconDef(icon);
  if (d.variants) toolbox.picture[icon] = d.variants[cell].picture;
}
