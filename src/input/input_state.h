// Inside the input room: the one record the queue, the mouse handler and the pointer share.
// The handler writes it at interrupt time; task code reads and writes it with interrupts
// disabled.
#pragma once

#include <cstdint>

#include "input/input_events.h"
#include "raster/rect.h"

inline constexpr int kExclusionDepth = 5;

struct InputState {
  InputEvent queue[kEventQueueSize];
  int16_t count = 0;
  int16_t x = 0;  // pointer position in screen pixels
  int16_t y = 0;
  uint8_t held = 0;          // HELD_*
  uint8_t lastReported = 0;  // HELD_* as last posted
  bool active = false;
  int16_t showCount = -1;  // drawn only while >= 0
  bool drawn = false;
  bool inRedraw = false;
  // The rectangles the pointer keeps off, as given; pushes past the depth hide it instead.
  Rect exclusions[kExclusionDepth];
  int16_t exclusionCount = 0;
  int16_t exclusionOverflow = 0;
};

extern InputState inputState;

// The BIOS shift state as MOD_* bits.
uint8_t currentModifiers();

// Interrupts off for the scope, the previous state restored at its end.
class InterruptsOff {
 public:
  InterruptsOff();
  ~InterruptsOff();
  InterruptsOff(const InterruptsOff&) = delete;
  InterruptsOff& operator=(const InterruptsOff&) = delete;

 private:
  bool wasEnabled_;
};
