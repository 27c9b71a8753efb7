/*
 * Moves a requester to a new place and repairs the screen it uncovers. During a drag an
 * exclusive-or outline follows the pointer, and requesterMoveTo then does the real move once. It
 * copies the screen image and repairs the bared parts when both places lie wholly on the screen
 * and the hook allows it; otherwise the screen and the levels are redrawn.
 */
#include "requesters/requester_move.h"

#include "display/interface_draw.h"
#include "display/screen_state.h"
#include "input/input_events.h"
#include "raster/raster_copy.h"
#include "requesters/gadget_draw.h"
#include "requesters/requester_stack.h"
#include "requesters/tracking.h"

namespace {

void xorOutline(const Rect& r) {
  PointerOff off;
  // A second call with the same rectangle removes the outline, so calls must pair up.
  drawXorFrame(r, 1);
}

// What `from` covered that `to` does not: up to four rectangles.
int uncovered(const Rect& from, const Rect& to, Rect* out) {
  Rect outside[4];
  rectComplement(outside, to);
  int count = 0;
  for (const Rect& part : outside) {
    // An empty part leaves `count` alone, so the next one reuses its slot.
    if (rectIntersect(&out[count], from, &part)) ++count;
  }
  return count;
}

}  // namespace

void requesterMoveTo(Requester& req, const Rect& to) {
  const Rect from = req.rect;
  if (to == from) return;
  req.rect = to;
  // The image is copied only between places wholly on the screen.
  const Rect& bounds = screenState.screen.bounds;
  const Rect whole{0, 0, bounds.w, bounds.h};
  const bool copyable = rectContainsRect(whole, from) && rectContainsRect(whole, to);
  if (!copyable || !requesterScreenHooks.repairsByRects || !requesterScreenHooks.repairsByRects()) {
    redrawScreenAndLevels();
    return;
  }
  {
    PointerOff off;
    Raster& screen = screenState.screen;
    rasterCopy(screen, from.x, from.y, screen, to.x, to.y, from.w, from.h);
  }
  Rect bare[4];
  const int count = uncovered(from, to, bare);
  // A requester below drawn again may cover the moved one.
  if (repairUnder(bare, count, requesterDepth() - 1)) drawRequester(req);
}

void requesterDrag(Requester& req, int x, int y) {
  Rect outline = req.rect;
  xorOutline(outline);
  Point at{};
  while (trackPass(req, at)) {
    const int pointerX = req.rect.x + at.x;
    const int pointerY = req.rect.y + at.y;
    Rect next = req.rect;
    // x and y are the press in screen coordinates: a requester at 100 pressed at 120 goes to 110
    // when the pointer is at 130.
    next.x = int16_t(req.rect.x + pointerX - x);
    next.y = int16_t(req.rect.y + pointerY - y);
    if (next == outline) continue;
    xorOutline(outline);
    outline = next;
    xorOutline(outline);
  }
  // Erased before the move, or the copy could carry it along.
  xorOutline(outline);
  keepInsidePageView(outline);
  requesterMoveTo(req, outline);
}
