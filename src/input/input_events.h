// The event queue and the pointer: the mouse driver's interrupt calls and the BIOS keyboard
// become one queue of InputEvents; the program draws the pointer itself.
#pragma once

#include <cstdint>

enum : int16_t { EV_NONE = 0, EV_BUTTON_DOWN = 1, EV_BUTTON_UP = 2, EV_KEY = 3 };
enum : int16_t { BUTTON_NONE = 0, BUTTON_LEFT = 1, BUTTON_RIGHT = 2 };
enum : uint8_t { HELD_LEFT = 0x80, HELD_RIGHT = 0x40 };
enum : uint8_t { MOD_SHIFT = 0x02, MOD_ALT = 0x08, MOD_CTRL = 0x10 };

struct InputEvent {
  int16_t type = EV_NONE;
  int16_t value = 0;  // button, or the key code of kbdRead
  int16_t x = 0;
  int16_t y = 0;
  uint8_t held = 0;       // HELD_* after the change that caused the event
  uint8_t modifiers = 0;  // MOD_*
};

inline constexpr int kEventQueueSize = 20;
// getEvent masks: bit n selects type n.
inline constexpr int kMaskAll = -1;
inline constexpr int kMaskButtons = (1 << EV_BUTTON_DOWN) | (1 << EV_BUTTON_UP);
inline constexpr int kMaskKeys = 1 << EV_KEY;

// Pointer shapes by index.
enum : int {
  POINTER_NONE = 0, POINTER_ARROW = 1, POINTER_BUCKET = 2, POINTER_CROSS = 3,
  POINTER_BUSY = 4, POINTER_BOX = 5, POINTER_CROSS_BARS = 6, POINTER_CROSS_DIAMOND = 7,
  POINTER_HAND = 8, POINTER_HORIZONTAL_ARROW = 10,
};

struct PointerShape {
  uint16_t width = 0;  // 0: no pointer
  uint16_t rowBytes = 2;
  uint16_t height = 0;
  uint16_t hotX = 0;
  uint16_t hotY = 0;
  const uint16_t* andMask = nullptr;  // one word a row, leftmost pixel in bit 15
  const uint16_t* xorMask = nullptr;
};

// The shape of an index in the set for the current screen (large above 347 lines).
const PointerShape& pointerShapeOf(int index);

// Mouse driver reset (fatal without a driver), ranges, mickey ratio, speed threshold and
// handler for the current screen; the pointer buffers; the arrow shown at the centre.
void inputStart();
void inputStop();
bool inputActive();

// What inputStart calls once the mouse driver has answered its reset (the shell writes
// changed preferences there, so a newly chosen format is remembered at once).
struct InputStartHooks {
  void (*mouseFound)() = nullptr;
};
extern InputStartHooks inputStartHooks;

// The driver's event handler, installed by inputStart; runs at interrupt time with the
// driver's (event mask, buttons, x, y), positions in eighths of a pixel.
void mouseEventHandler(uint16_t mask, uint16_t buttons, int16_t x, int16_t y);

void postEvent(int16_t type, int16_t value);
// An event taken out goes back to the front of the queue, as it was (a full queue drops
// its newest event to make room).
void ungetEvent(const InputEvent& event);
// Answers the event's type; EV_NONE fills `event` with the current position and flags.
int getEvent(int mask, InputEvent& event);
// The blocking form: waits through releaseTimeSlice until an event of the mask arrives.
int waitEvent(int mask, InputEvent& event);
bool spacePressed();
void waitButtonsReleased();
// Answers the position of the button-up, or (-1, -1) for a key.
void waitClickOrKey(int16_t& x, int16_t& y);
void pointerPosition(int16_t& x, int16_t& y);
uint8_t heldButtons();  // HELD_*

void setPointerShape(const PointerShape& shape);
void setPointerShapeIndex(int index);
void pointerHide();
void pointerShow();
// Keeps the pointer off the screen for the guard's life.
struct PointerOff {
  PointerOff() { pointerHide(); }
  ~PointerOff() { pointerShow(); }
  PointerOff(const PointerOff&) = delete;
  PointerOff& operator=(const PointerOff&) = delete;
};
// The pointer is on the screen now (not hidden, nor kept off an exclusion rectangle).
bool pointerDrawn();
void pointerExcludePush(int16_t x, int16_t y, int16_t w, int16_t h);
void pointerExcludePop();
