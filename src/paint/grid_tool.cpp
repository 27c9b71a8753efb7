/*
 * Lets the pointer set the grid by dragging a lattice of four by four cells. Hovering hangs the
 * lattice at the current spacing by its far corner, the press fixes its near corner as the origin,
 * the drag derives a new spacing, and the release hands both to the grid settings. The handlers
 * share `drag`, and because the lattice is drawn in complement, drawing it again from the same
 * values removes it.
 */
#include "paint/grid_tool.h"

#include "input/tool_snap.h"
#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/complement_draw.h"
#include "paint/surface.h"
#include "paint/view_window.h"

namespace {

constexpr int kCells = 4;

struct GridDrag {
  Point origin;
  int spacingX = 1;
  int spacingY = 1;
};
GridDrag drag;

// The origin that puts the lattice's far corner at the pointer.
Point originBeforePointer() {
  const Point p = toolState.current;
  return Point{int16_t(p.x - kCells * drag.spacingX), int16_t(p.y - kCells * drag.spacingY)};
}

void latticeLine(int x0, int y0, int x1, int y1) {
  thinLine(x0, y0, x1, y1);
  Rect r;
  damageNotify(*rectFromCorners(&r, x0, y0, x1, y1));
}

void drawLattice() {
  ComplementMode complement;
  const Point o = drag.origin;
  const int sx = drag.spacingX, sy = drag.spacingY;
  for (int k = 0; k <= kCells; ++k) {
    latticeLine(o.x + k * sx, o.y, o.x + k * sx, o.y + kCells * sy);
    latticeLine(o.x, o.y + k * sy, o.x + kCells * sx, o.y + k * sy);
  }
}

void showCoordinates(int a, int b, bool size) {
  if (toolHooks.showCoordinates) toolHooks.showCoordinates(int16_t(a), int16_t(b), size);
}

void hoverLattice() {
  drag.origin = originBeforePointer();
  drawLattice();
  showCoordinates(drag.origin.x, drag.origin.y, false);
}

// The pointer is then on the far corner, so a drag starts from the spacing shown: with spacing 8
// and the pointer at 100, the origin is 68 and (100 - 68) / 4 is 8 again.
void pressOrigin() { drag.origin = originBeforePointer(); }

void dragShowLattice() {
  // Truncating toward zero: a drag up or left of the origin gives a negative spacing.
  drag.spacingX = (toolState.current.x - drag.origin.x) / kCells;
  drag.spacingY = (toolState.current.y - drag.origin.y) / kCells;
  drawLattice();
  showCoordinates(drag.spacingX, drag.spacingY, true);
}

void releaseGrid() {
  setGrid(drag.spacingX, drag.spacingY);
  // The drag runs in window coordinates, while the grid origin is set in picture coordinates.
  const Point o = pictureFromWindow(drag.origin);
  setGridOrigin(o.x, o.y);
  showCoordinates(toolState.current.x, toolState.current.y, false);
}

void setupGridTool(int) {
  drag.spacingX = toolState.gridSpacingX;
  drag.spacingY = toolState.gridSpacingY;
  ToolSlots& s = toolState.slots;
  s.hoverShow = hoverLattice;
  s.hoverHide = hoverLattice;
  s.press = pressOrigin;
  s.dragShow = dragShowLattice;
  s.dragHide = drawLattice;
  s.release = releaseGrid;
}

}  // namespace

void gridToolInstall() { toolSetupInstall(TOOL_GRID_CELL, setupGridTool); }
