// The picture's 16 cycling ranges as a whole, and the range the Cycle painting mode and
// the gradients work with.
#pragma once

#include <cstdint>

#include "display/palette.h"

// Stores the ranges with every low and high clamped to the last colour (and a low above
// its high swapped with it), rebuilds the one-step remap tables of the ranges and tells
// the palette requester (paletteHooks.rangesChanged). Cycling is suspended meanwhile.
void cycleRangesSet(const CycleRange* ranges);

// The Cycle mode's range: start and end colours, the direction of its steps and whether
// it is drawn without dithering.
struct CycleSelection {
  uint8_t low = 0;
  uint8_t high = 0;
  int8_t direction = 1;  // -1 when the range runs backwards
  bool noDither = false;
};

// currentRange when that range is in use, else range 0; when range 0 is not in use either,
// every colour, forwards.
CycleSelection cycleSelectRange();
// Makes `range` (0..15) the current range and answers its selection.
CycleSelection cycleSetRange(int range);
