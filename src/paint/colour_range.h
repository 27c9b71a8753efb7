// The colour range the Cycle mode and shading work through: the range chosen in the palette
// panel, or the first range when that one is empty, or the whole palette without either.
#pragma once

#include <cstdint>

struct ColourRange {
  uint8_t start = 0;
  uint8_t end = 0;
  int8_t direction = 1;  // -1 for a range that runs backwards
  bool exists = false;   // a range record is in use
};

ColourRange currentColourRange();
// The colour after c in the range's direction, wrapping at its ends; colours outside the
// range go to the range's first colour in that direction.
uint16_t rangeStep(uint16_t c, const ColourRange& r);

// Shade's tables: up[c] = c + 1 and down[c] = c - 1 inside the range, short of its end and
// its start respectively; every other colour maps to itself.
struct RangeTables {
  uint8_t up[256];
  uint8_t down[256];
};
void rangeTablesBuild(const ColourRange& r, RangeTables& t);
