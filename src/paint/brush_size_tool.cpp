/*
 * Lets the pointer set a brush size or an airbrush radius, previewed by selecting a brush of that
 * size in single-colour mode. The caller first states which of the two is meant, as setup reads
 * that flag to pick the starting shape and size. Hovering places the anchor, dragging measures
 * from it, and release either requests the previewed brush or stores the radius and goes back to
 * the airbrush.
 */
#include "paint/brush_size_tool.h"

#include <algorithm>
#include <cstdlib>

#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/airbrush_size.h"
#include "paint/brush.h"
#include "paint/brush_select.h"
#include "paint/ghost.h"
#include "paint/paint_mode.h"
#include "paint/square_units.h"
#include "paint/surface.h"

namespace {

struct SizeTool {
  bool airbrush = false;
  BrushCode remembered = 0;
  int shape = SHAPE_DISC;
  int size = 1;
  Point anchor;
};
SizeTool sizeTool;

BrushCode previewCode() {
  const SizeTool& s = sizeTool;
  // Dots are sized here in doubled units, so 6 means dot size 3. A size of 1 halves to 0, which
  // the shape builder raises to 1.
  if (s.shape == SHAPE_DOTS) return brushCode(SHAPE_DOTS, s.size / 2);
  return brushCode(s.shape, s.size);
}

void showSize() {
  const SizeTool& s = sizeTool;
  if (toolHooks.showCoordinates) toolHooks.showCoordinates(int16_t(s.size), int16_t(s.size), true);
  selectBrush(previewCode());
  setPaintMode(MODE_SINGLE_COLOR);
  // A square of size 10 is placed 5 right of and below the anchor, so that with a centred handle
  // its corner stays there; other shapes sit on the anchor itself.
  const int handle = s.shape == SHAPE_SQUARE ? s.size / 2 : 0;
  moveGhost(s.anchor.x + handle, s.anchor.y + handle);
}

void hover() {
  const SizeTool& s = sizeTool;
  // The anchor trails the pointer by the present size: with size 8 at (100, 60) it is (92, 52), so
  // a drag starting there measures 8 again and the preview does not jump.
  sizeTool.anchor = Point{int16_t(toolState.current.x - s.size), int16_t(toolState.current.y - s.size)};
  showSize();
}

void drag() {
  const Point p = toolState.current;
  const Point a = sizeTool.anchor;
  // The larger of the two distances counts, and never less than 1.
  sizeTool.size = std::max({std::abs(p.x - a.x), std::abs(p.y - a.y), 1});
  showSize();
}

void ghostOff() { hideGhost(currentBrush()); }

void release() {
  const SizeTool& s = sizeTool;
  if (s.airbrush) {
    // Reverses the shift made in setup: with ys = 1, radius 24 is shown as 12 and stored as 24
    // again.
    setAirbrushRadius(s.size << aspectConversion.ys);
    selectBrush(s.remembered);
    applyRememberedMode();
    toolState.pendingNext = TOOL_AIRBRUSH;
    return;
  }
  requestBrush(previewCode());
  applyRememberedMode();
}

void leave() {
  selectBrush(sizeTool.remembered);
  applyRememberedMode();
}

void setup(int reactivate) {
  SizeTool& s = sizeTool;
  // A reactivation keeps the size and the remembered brush, since the brush built by then may be
  // the preview.
  if (!reactivate) {
    commit(false);
    s.remembered = brushes.built;
    // The custom brush has no shape or size in its code, so the last built-in choice supplies
    // them; code 0 starts as a disc of size 1.
    const int code = s.remembered == kCustomBrush ? brushes.lastSelector : s.remembered;
    s.shape = code == 0 ? SHAPE_DISC : brushShape(BrushCode(code));
    s.size = std::max(brushSize(BrushCode(code)), 1);
    if (s.shape == SHAPE_DOTS) s.size *= 2;
    if (s.airbrush) {
      s.shape = SHAPE_DISC;
      s.size = std::max(airbrushRadius >> aspectConversion.ys, 1);
    }
  }
  setPaintMode(MODE_SINGLE_COLOR);
  toolState.slots = ToolSlots{.hoverShow = hover, .hoverMove = hover, .hoverHide = ghostOff, .dragShow = drag,
                              .dragMove = drag, .dragHide = ghostOff, .release = release, .exitHook = leave};
}

}  // namespace

void brushSizeFor(bool airbrush) {
  sizeTool.airbrush = airbrush;
  if (airbrush) return;
  const bool withoutBrush = toolState.currentFlags & TF_ONE_PIXEL_FEEDBACK;
  // Selecting a built-in brush now lets a setup that follows remember that one instead of the
  // custom brush.
  if (brushes.current == &brushes.custom || withoutBrush) selectBrush(brushes.lastSelector);
}

void brushSizeToolInstall() { toolSetupInstall(TOOL_BRUSH_SIZE, setup); }
