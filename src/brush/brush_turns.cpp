#include "brush/brush_turns.h"

#include "brush/brush_pixels.h"
#include "brush/custom_brush.h"
#include "brush/grid_transforms.h"
#include "input/commands_codes.h"
#include "input/tool_state.h"
#include "paint/ghost.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"

namespace {

struct Handle {
  int16_t* x;
  int16_t* y;
};

void flipHandle(int16_t& at, int size) { at = int16_t(size - at - 1); }

// Flips the brush, or the base copy, in place.
void flipGrid(PixelGrid& g, bool horizontal, Handle handle) {
  if (horizontal) {
    flipColumns(g);
    flipHandle(*handle.x, g.w);
  } else {
    flipRows(g);
    flipHandle(*handle.y, g.h);
  }
}

// The custom brush's pixels, its ghost off the screen; false, after the alert, with a
// built-in brush.
bool takeBrush(PixelGrid& g) {
  if (!requireCustomBrush()) return false;
  removeFeedback();
  hideGhost(theCustomBrush());
  brushGrid(g);
  return true;
}

void flip(bool horizontal) {
  PixelGrid g;
  if (!takeBrush(g)) return;
  const BusyPointer busy;
  Brush& b = theCustomBrush();
  flipGrid(g, horizontal, {&b.handleX, &b.handleY});
  brushFromGrid(g);
  if (customBrush.transformKind == TRANSFORM_NONE) return;
  BrushBase& base = customBrush.base;
  baseGrid(g);
  flipGrid(g, horizontal, {&base.handleX, &base.handleY});
  baseFromGrid(g);
}

// The quarter turn of a grid with its handle: (x, y) goes to (h - 1 - y, x).
bool turn(PixelGrid& g, int16_t& hx, int16_t& hy) {
  PixelGrid turned;
  if (!turnClockwise(g, turned, userAbort)) return false;
  const int16_t x = hx;
  hx = int16_t(g.h - 1 - hy);
  hy = x;
  g = std::move(turned);
  return true;
}

}  // namespace

void flipBrushHorizontal() { flip(true); }
void flipBrushVertical() { flip(false); }

void rotateBrush90() {
  PixelGrid g;
  if (!takeBrush(g)) return;
  const BusyPointer busy;
  Brush& b = theCustomBrush();
  int16_t hx = b.handleX, hy = b.handleY;
  if (!turn(g, hx, hy)) return;
  if (brushFromGrid(g) != 0) {
    alertMemoryOperation();
    return;
  }
  b.handleX = hx;
  b.handleY = hy;
  if (customBrush.transformKind == TRANSFORM_NONE) return;
  BrushBase& base = customBrush.base;
  baseGrid(g);
  if (turn(g, base.handleX, base.handleY) && baseFromGrid(g) == 0) return;
  // A base copy that could not follow the turn would undo it later.
  discardBase();
}

void commandFlip(uint16_t code) {
  if (code == CMD_FLIP_VERTICAL) {
    flipBrushVertical();
    return;
  }
  flipBrushHorizontal();
}

void commandRotate(uint16_t code) {
  if (code == CMD_ROTATE_90) {
    rotateBrush90();
    return;
  }
  flipBrushHorizontal();
  flipBrushVertical();
}
