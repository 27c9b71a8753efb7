// The main event loop: each event goes to the region under the pointer, the menu bar takes
// presses above its bottom edge, and idle turns bring moves and ticks.
#include "display/bank_select.h"
#include "display/screen_state.h"
#include "input/input_events.h"
#include "input/region_list.h"
#include "platform/dos.h"
#include "platform/fatal_exit.h"
#include "raster/scratch.h"

EventLoopHooks eventLoopHooks;

namespace {

bool menuBarTakes(const InputEvent& e) {
  const EventLoopHooks& h = eventLoopHooks;
  if (!h.menuPress) return false;
  const int16_t bottom = h.menuBarBottom ? h.menuBarBottom() : 0;
  if (bottom > 0 && e.y < bottom) {
    h.menuPress(false);
    return true;
  }
  const bool temporary =
      bottom == 0 && e.y == 0 && e.value == BUTTON_LEFT && (e.modifiers & MOD_ALT);
  if (temporary) h.menuPress(true);
  return temporary;
}

void dispatchKey(const InputEvent& e) {
  ScreenRegion* r = currentRegion();
  if (r && r->keyHandler) {
    r->keyHandler(*r, uint16_t(e.value));
  } else if (eventLoopHooks.globalKey) {
    eventLoopHooks.globalKey(uint16_t(e.value));
  }
}

void dispatchDown(const InputEvent& e) {
  RegionList& list = regionList;
  if (list.heldButton != BUTTON_NONE) return;  // the other button during a drag
  if (menuBarTakes(e)) return;
  if (!list.current) return;
  list.heldButton = e.value;
  regionMouseCall(MOUSE_DOWN, e.value, e.x, e.y);
}

void dispatchUp(const InputEvent& e) {
  RegionList& list = regionList;
  if (e.value != list.heldButton) return;
  list.heldButton = BUTTON_NONE;
  regionMouseCall(MOUSE_UP, e.value, e.x, e.y);
}

void dispatch(const InputEvent& e) {
  regionFindUnder(e.x, e.y);
  switch (e.type) {
    case EV_KEY: dispatchKey(e); break;
    case EV_BUTTON_DOWN: dispatchDown(e); break;
    case EV_BUTTON_UP: dispatchUp(e); break;
    default: break;
  }
}

// No event: the region under the pointer hears of moves and, when it asks, of ticks.
void idleTurn(const InputEvent& e) {
  if (regionFindUnder(e.x, e.y)) return;
  ScreenRegion* r = currentRegion();
  const RegionList& list = regionList;
  const int16_t held = list.heldButton;
  if (e.x != list.lastX || e.y != list.lastY) regionMouseCall(MOUSE_MOVE, held, e.x, e.y);
  if (r->flags & RGF_TICKS) regionMouseCall(MOUSE_TICK, held, e.x, e.y);
}

void checkScratchGuard() {
  if (!scratchGuardIntact()) fatalExit(kFatalRasterOverflow);
}

}  // namespace

void runEventLoop(bool (*quit)()) {
  while (!quit()) {
    checkScratchGuard();
    if (screenState.screen.flags & RF_BANKED) bankSelect(0);
    InputEvent e;
    const int type = getEvent(kMaskAll, e);
    if (type != EV_NONE) {
      dispatch(e);
    } else {
      idleTurn(e);
    }
    regionList.lastX = e.x;
    regionList.lastY = e.y;
    // Nothing was waiting: the machine may sleep until the next input or clock tick.
    if (type == EV_NONE) releaseTimeSlice();
  }
}
