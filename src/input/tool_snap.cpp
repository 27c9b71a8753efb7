/*
 * Adjusts page points in two independent steps: gridSnap rounds to the nearest lattice point, and
 * shiftLock holds one coordinate while Shift is down. Spacing, origin and lock progress live in
 * toolState, so a lock builds up over successive calls.
 */
#include "input/tool_snap.h"

#include "input/tool_state.h"
#include "page/page_document.h"

namespace {

int floorMod(int a, int m) {
  // The remainder takes the sign of a: -3 % 8 is -3, which becomes 5, so points before the origin
  // round the same way.
  const int r = a % m;
  return r < 0 ? r + m : r;
}

int snapAxis(int v, int origin, int spacing, int half) {
  // Adding half a spacing rounds to the nearest line: with origin 0 and spacing 8, 11 gives 8 and
  // 12 gives 16.
  const int shifted = v + half - origin;
  return origin + shifted - floorMod(shifted, spacing);
}

}  // namespace

void setGrid(int spacingX, int spacingY) {
  ToolState& t = toolState;
  t.gridSpacingX = int16_t(spacingX < 1 ? 1 : spacingX);
  t.gridSpacingY = int16_t(spacingY < 1 ? 1 : spacingY);
  t.gridHalfX = int16_t(t.gridSpacingX / 2);
  t.gridHalfY = int16_t(t.gridSpacingY / 2);
}

void setGridOrigin(int x, int y) {
  toolState.gridOriginX = int16_t(x);
  toolState.gridOriginY = int16_t(y);
}

void toggleGrid(bool realign) {
  ToolState& t = toolState;
  t.gridOn = !t.gridOn;
  if (!t.gridOn || !realign) return;
  const Rect& w = picture.pageWindow;
  // With the pointer at 13, the window at 100 and spacing 8 the origin becomes 1, and gridSnap
  // leaves 13 at 13.
  setGridOrigin(floorMod(t.current.x + w.x, t.gridSpacingX), floorMod(t.current.y + w.y, t.gridSpacingY));
}

Point gridSnap(Point p) {
  const ToolState& t = toolState;
  if (!t.gridAllowed || !t.gridOn) return p;
  // The origin is the picture's; p is the page raster's, a window of a picture in the page file.
  const Rect& w = picture.pageWindow;
  return Point{int16_t(snapAxis(p.x, t.gridOriginX - w.x, t.gridSpacingX, t.gridHalfX)),
               int16_t(snapAxis(p.y, t.gridOriginY - w.y, t.gridSpacingY, t.gridHalfY))};
}

Point shiftLock(Point p, bool shiftHeld) {
  ToolState& t = toolState;
  if (t.currentFlags & TF_NO_SHIFT_LOCK) return p;
  const Point o = t.lockOrigin;
  switch (t.lockState) {
    case LOCK_OFF:
      if (shiftHeld) {
        t.lockOrigin = p;
        t.lockState = LOCK_STARTED;
      }
      return p;
    case LOCK_STARTED:
      if (p.x == o.x && p.y == o.y) return p;
      // The first move picks the axis: from (10, 10) to (10, 14) x stays 10 from then on. A
      // diagonal step drops the lock, and Shift still held starts it again at the next call.
      if (p.x == o.x) t.lockState = LOCK_X;
      else if (p.y == o.y) t.lockState = LOCK_Y;
      else t.lockState = LOCK_OFF;
      return p;
    default:
      if (!shiftHeld) {
        t.lockState = LOCK_OFF;
        return p;
      }
      if (t.lockState == LOCK_Y) p.y = o.y;
      else p.x = o.x;
      return p;
  }
}
