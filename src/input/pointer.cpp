// When the pointer is drawn: the show counter, the exclusion rectangles and the shape; the
// redraw that the mouse handler, the bank switch and task code share.
#include "display/adapter_state.h"
#include "input/input_state.h"
#include "input/pointer_sprite.h"
#include "page/page_document.h"
#include "raster/raster_address.h"

namespace {

struct DrawnPointer {
  PointerShape shape;
  int16_t x = 0;  // where it was last drawn
  int16_t y = 0;
};
DrawnPointer pointer;

// The exclusion rectangle grown by the pointer's size, so that no part of the pointer
// (nor the word it is drawn in) reaches into the given one.
bool inside(const Rect& e, int16_t x, int16_t y) {
  // The point tested is the hot spot, hence the hotX and hotY terms. For a shape 16 wide with hotX
  // 0 and a rectangle at x 100, 10 wide, the grown one starts at 100 - 16 - 25 = 59 and is 10 + 16
  // + 50 = 76 wide.
  const PointerShape& p = pointer.shape;
  Rect grown;
  rectSet(&grown, e.x + p.hotX - p.width - 25, e.y + p.hotY - p.height - 2,
          e.w + p.width + 50, e.h + p.height + 4);
  return rectContainsPoint(grown, x, y);
}

bool excluded(int16_t x, int16_t y) {
  const InputState& s = inputState;
  // A rectangle that found no room is unknown here, so the pointer stays hidden everywhere until
  // it is popped.
  if (s.exclusionOverflow > 0) return true;
  for (int i = 0; i < s.exclusionCount; ++i) {
    if (inside(s.exclusions[i], x, y)) return true;
  }
  return false;
}

bool wanted(int16_t x, int16_t y) {
  const InputState& s = inputState;
  return s.showCount >= 0 && pointer.shape.width != 0 && !excluded(x, y);
}

bool redrawSuppressed() { return inputState.inRedraw || !inputState.active; }

bool sameShape(const PointerShape& a, const PointerShape& b) {
  // The masks are compared by address, not by content.
  return a.width == b.width && a.height == b.height && a.hotX == b.hotX && a.hotY == b.hotY &&
         a.andMask == b.andMask && a.xorMask == b.xorMask;
}

void hideOver(const Rect& area) { pointerExcludePush(area.x, area.y, area.w, area.h); }

}  // namespace

void pointerRedraw() {
  InputState& s = inputState;
  if (redrawSuppressed()) return;
  InterruptsOff off;
  const int16_t x = s.x;
  const int16_t y = s.y;
  const bool want = wanted(x, y);
  adapterSelection.pointerMovedWhileLocked = 0;
  // Nothing to do if the pointer stays hidden, or stays drawn at the same place. The shape is not
  // compared, which is why setPointerShape has to hide the pointer first.
  if (s.drawn == want && (!want || (pointer.x == x && pointer.y == y))) return;
  s.inRedraw = true;
  adapterStateSave();
  // The sprite keeps a single saved area, so the old one must go back on the screen before
  // spriteDraw saves the new one.
  if (s.drawn) spriteErase();
  s.drawn = want;
  if (want) spriteDraw(x, y);
  pointer.x = x;
  pointer.y = y;
  adapterStateRestore();
  s.inRedraw = false;
}

void setPointerShape(const PointerShape& shape) {
  InterruptsOff off;
  if (sameShape(shape, pointer.shape)) return;
  InputState& s = inputState;
  const int16_t count = s.showCount;
  // Forces the old shape off the screen; the real count returns once the new shape is loaded, and
  // the second redraw then draws it even if the mouse has not moved.
  s.showCount = -1;
  pointerRedraw();
  pointer.shape = shape;
  spriteLoad(shape);
  s.showCount = count;
  pointerRedraw();
}

void setPointerShapeIndex(int index) { setPointerShape(pointerShapeOf(index)); }

void pointerHide() {
  InterruptsOff off;
  --inputState.showCount;
  pointerRedraw();
}

void pointerShow() {
  InterruptsOff off;
  ++inputState.showCount;
  pointerRedraw();
}

bool pointerDrawn() { return inputState.drawn; }

void pointerExcludePush(int16_t x, int16_t y, int16_t w, int16_t h) {
  InterruptsOff off;
  InputState& s = inputState;
  if (s.exclusionCount < kExclusionDepth) {
    s.exclusions[s.exclusionCount++] = Rect{x, y, w, h};
  } else {
    ++s.exclusionOverflow;
  }
  pointerRedraw();
}

void pointerExcludePop() {
  InterruptsOff off;
  InputState& s = inputState;
  // Overflowed pushes are the newest, so they are undone first. With the stack full and two more
  // pushes, two pops clear the overflow and the third drops a stored rectangle.
  if (s.exclusionOverflow > 0) {
    --s.exclusionOverflow;
  } else if (s.exclusionCount > 0) {
    --s.exclusionCount;
  }
  pointerRedraw();
}

void pointerStart() {
  // Width 0 keeps the pointer hidden, and forgetting the old shape makes the next setPointerShape
  // load it again even if it is the same one.
  pointer = DrawnPointer{};
  rasterAdapterHooks.pointerHide = hideOver;
  rasterAdapterHooks.pointerShow = pointerExcludePop;
  pageHooks.pointerHide = pointerHide;
  pageHooks.pointerShow = pointerShow;
  displayPointerHooks = DisplayPointerHooks{redrawSuppressed, pointerRedraw};
}

void pointerStop() {
  rasterAdapterHooks.pointerHide = nullptr;
  rasterAdapterHooks.pointerShow = nullptr;
  pageHooks.pointerHide = nullptr;
  pageHooks.pointerShow = nullptr;
  displayPointerHooks = DisplayPointerHooks{};
}
