/*
 * Gives the press-tracking loops one step at a time: drain the button events, then report the
 * pointer relative to the requester.
 */
#include "requesters/tracking.h"

#include "input/input_events.h"
#include "platform/dos.h"

namespace {

Point relative(const Requester& req, int x, int y) {
  return Point{int16_t(x - req.rect.x), int16_t(y - req.rect.y)};
}

}  // namespace

bool trackPass(const Requester& req, Point& at) {
  InputEvent event;
  while (getEvent(kMaskButtons, event) != EV_NONE) {
    // The press ends when neither button is held; the event's own position is used, as the pointer
    // may have moved since.
    if (event.type == EV_BUTTON_UP && (event.held & (HELD_LEFT | HELD_RIGHT)) == 0) {
      at = relative(req, event.x, event.y);
      return false;
    }
  }
  releaseTimeSlice();
  int16_t x = 0;
  int16_t y = 0;
  pointerPosition(x, y);
  at = relative(req, x, y);
  return true;
}
