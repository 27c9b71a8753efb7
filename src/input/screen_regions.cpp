// The screen regions: a list with the latest added first, the current one, and redraws.
#include "input/region_list.h"

#include "input/input_events.h"

RegionList regionList;

namespace {

bool regionContains(const ScreenRegion& r, int16_t x, int16_t y) {
  return rectContainsPoint(r.rect, x, y);
}

// The current region keeps the pointer while it is inside, or while a button is held
// when the region asks for it.
bool staysCurrent(const ScreenRegion& r, int16_t x, int16_t y) {
  if (regionContains(r, x, y)) return true;
  // With the flag set, a drag that runs outside the rectangle still reaches this region, so its
  // handler can get negative positions.
  return regionList.heldButton != BUTTON_NONE && (r.flags & RGF_KEEP_WHILE_HELD);
}

void call(ScreenRegion& r, int code, int button, int16_t x, int16_t y) {
  // Handlers count from their region's top left corner: x 130 over a region starting at 100
  // arrives as 30.
  if (r.mouseHandler) r.mouseHandler(r, code, button, int16_t(x - r.rect.x), int16_t(y - r.rect.y));
}

}  // namespace

void regionMouseCall(int code, int button, int16_t x, int16_t y) {
  if (regionList.current) call(*regionList.current, code, button, x, y);
}

bool regionFindUnder(int16_t x, int16_t y) {
  RegionList& list = regionList;
  if (list.current && staysCurrent(*list.current, x, y)) return false;
  ScreenRegion* found = list.head;
  while (found && !regionContains(*found, x, y)) found = found->next;
  ScreenRegion* old = list.current;
  // Set before the calls below, so that currentRegion() already answers the new region, or null,
  // while the old one handles its leave.
  list.current = found;
  if (old) call(*old, MOUSE_LEAVE, list.heldButton, x, y);
  if (!found) {
    setPointerShapeIndex(POINTER_ARROW);
    return true;
  }
  call(*found, MOUSE_ENTER, BUTTON_NONE, x, y);
  // A button already held when the pointer slides in reaches the new region as a press, after its
  // enter call.
  if (list.heldButton != BUTTON_NONE) call(*found, MOUSE_DOWN, list.heldButton, x, y);
  return true;
}

void regionAdd(ScreenRegion& region) {
  region.next = regionList.head;
  regionList.head = &region;
}

void regionRemove(ScreenRegion& region) {
  RegionList& list = regionList;
  if (list.current == &region) {
    // Waiting first keeps the press this region was given from carrying on into a region beneath
    // it.
    waitButtonsReleased();
    list.current = nullptr;
    list.heldButton = BUTTON_NONE;
  }
  // Walks the links rather than the records, so the head is unhooked like a middle one; a region
  // not in the list changes nothing.
  for (ScreenRegion** link = &list.head; *link; link = &(*link)->next) {
    if (*link != &region) continue;
    *link = region.next;
    region.next = nullptr;
    return;
  }
}

void regionsClear() { regionList = RegionList{}; }

ScreenRegion* currentRegion() { return regionList.current; }

void screenRefresh(const Rect& area) {
  const ScreenRegion* pageView = eventLoopHooks.pageView ? eventLoopHooks.pageView() : nullptr;
  for (ScreenRegion* r = regionList.head; r; r = r->next) {
    Rect clip;
    if (!r->redrawHandler || !rectIntersect(&clip, r->rect, &area)) continue;
    r->redrawHandler(*r, r == pageView ? r->rect : clip);
  }
}
