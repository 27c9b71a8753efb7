// Palette entries and colour-cycling ranges.
#pragma once

#include <cstdint>

// 0x00RRGGBB, 8 bits per component.
using PaletteEntry = uint32_t;

inline constexpr int PALETTE_SIZE = 256;
inline constexpr int CYCLE_RANGE_COUNT = 16;

// One cycling range; in use when low != high. Fields little-endian in memory, in this order.
struct CycleRange {
  int16_t phase = 0;  // cycling accumulator
  int16_t rate = 0;   // 0 = never steps
  int16_t flags = 0;  // bit 1: reverse direction; bit 2: Cycle mode does not dither
  uint8_t low = 0;
  uint8_t high = 0;
};
