// The event queue: mouse buttons posted at interrupt time, keys moved in from the BIOS
// buffer at task time, taken out in order by type.
#include <cstring>

#include "input/input_state.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/machine_link.h"

InputState inputState;

namespace {

constexpr uint16_t kSpaceKey = ' ';

// A mask of -1 has every bit set and so takes all types.
bool selected(int mask, int type) { return (mask >> type) & 1; }

// Closes the gap left by the event at index i.
void removeAt(int i) {
  // Needs 0 <= i < count and interrupts off, since a mouse event posted during the move would
  // corrupt the queue.
  InputState& s = inputState;
  std::memmove(&s.queue[i], &s.queue[i + 1], sizeof(InputEvent) * size_t(s.count - i - 1));
  --s.count;
}

// postEvent stamps each key with the pointer position and modifiers of this moment, not of the
// moment it was struck.
void moveKeysIn() {
  while (kbdPeek()) postEvent(EV_KEY, int16_t(kbdRead()));
}

void fillCurrent(InputEvent& event) {
  // getEvent still holds interrupts off here, so position and buttons belong together.
  const InputState& s = inputState;
  event = InputEvent{EV_NONE, 0, s.x, s.y, s.held, currentModifiers()};
}

}  // namespace

// Keeps the earlier state and restores that, so guards can nest: the inner one ending does not
// turn interrupts on for the outer.
InterruptsOff::InterruptsOff() : wasEnabled_(interruptsDisable()) {}
InterruptsOff::~InterruptsOff() { interruptsRestore(wasEnabled_); }

uint8_t currentModifiers() {
  const uint8_t bios = kbdShiftState();
  uint8_t m = 0;
  // Either Shift key sets the one flag. Ctrl changes its bit on the way, from 0x04 to 0x10.
  if (bios & 0x03) m |= MOD_SHIFT;
  if (bios & 0x04) m |= MOD_CTRL;
  if (bios & 0x08) m |= MOD_ALT;
  return m;
}

void postEvent(int16_t type, int16_t value) {
  InterruptsOff off;
  InputState& s = inputState;
  // A full queue gives up its oldest event, whatever its type, so the new one gets in.
  if (s.count == kEventQueueSize) removeAt(0);
  s.queue[s.count++] = InputEvent{type, value, s.x, s.y, s.held, currentModifiers()};
}

void ungetEvent(const InputEvent& event) {
  InterruptsOff off;
  InputState& s = inputState;
  if (s.count == kEventQueueSize) --s.count;
  std::memmove(&s.queue[1], &s.queue[0], sizeof(InputEvent) * size_t(s.count));
  s.queue[0] = event;
  ++s.count;
}

int getEvent(int mask, InputEvent& event) {
  // Done before the guard, so that interrupts stay off only for the search.
  moveKeysIn();
  InterruptsOff off;
  InputState& s = inputState;
  for (int i = 0; i < s.count; ++i) {
    // Events outside the mask keep their place for a later call.
    if (!selected(mask, s.queue[i].type)) continue;
    event = s.queue[i];
    removeAt(i);
    return event.type;
  }
  fillCurrent(event);
  return EV_NONE;
}

int waitEvent(int mask, InputEvent& event) {
  for (;;) {
    // EV_NONE is 0, so only a real event ends the wait.
    if (const int type = getEvent(mask, event)) return type;
    releaseTimeSlice();
  }
}

bool spacePressed() {
  moveKeysIn();
  InterruptsOff off;
  InputState& s = inputState;
  int space = -1;
  for (int i = 0; i < s.count && space < 0; ++i) {
    if (s.queue[i].type == EV_KEY && s.queue[i].value == kSpaceKey) space = i;
  }
  if (space < 0) return false;
  // The keys typed before the Space go with it; mouse events stay.
  for (int i = space; i >= 0; --i) {
    // Walking down keeps the lower indices valid, as removeAt shifts only later events. From key,
    // button, Space it removes 2, then 0, and the button remains.
    if (s.queue[i].type == EV_KEY) removeAt(i);
  }
  return true;
}

void waitButtonsReleased() {
  InputEvent event;
  for (;;) {
    const int type = getEvent(kMaskButtons, event);
    // Each event carries the buttons held when it was posted, so older button events are used up
    // before the current state counts. Keys stay queued.
    if (!(event.held & (HELD_LEFT | HELD_RIGHT))) return;
    if (type == EV_NONE) releaseTimeSlice();
  }
}

void waitClickOrKey(int16_t& x, int16_t& y) {
  InputEvent event;
  for (;;) {
    switch (waitEvent(kMaskButtons | kMaskKeys, event)) {
      // Button presses are taken out and ignored; only the release answers.
      case EV_BUTTON_UP:
        x = event.x;
        y = event.y;
        return;
      case EV_KEY:
        x = y = -1;
        return;
      default:
        break;
    }
  }
}

void pointerPosition(int16_t& x, int16_t& y) {
  // Without the guard a mouse interrupt could pair an old x with a new y.
  InterruptsOff off;
  x = inputState.x;
  y = inputState.y;
}

uint8_t heldButtons() { return inputState.held; }
