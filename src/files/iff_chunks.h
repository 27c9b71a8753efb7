// Bodies of the small chunks: CMAP colours, GRAB, CRNG and MVPS.
#pragma once

#include <cstdint>

#include "brush/projection_settings.h"
#include "display/palette.h"

inline constexpr int GRAB_BYTES = 4;
inline constexpr int CRNG_BYTES = 8;
inline constexpr int MVPS_BYTES = 110;

// A CMAP triple as a palette entry: components below 4 become 0, others get the two low
// bits the 6-bit colour hardware drops.
PaletteEntry colourFromFile(uint8_t r, uint8_t g, uint8_t b, int index);
void colourToFile(PaletteEntry entry, uint8_t* rgb);

void grabFromFile(const uint8_t* bytes, int16_t& x, int16_t& y);
void grabToFile(int16_t x, int16_t y, uint8_t* bytes);

// The file counts rates in its own unit; these convert, keep the rate in memory within
// 0..16384 (the fastest, a step on every tick) and fix low <= high.
void cycleRangeFromFile(const uint8_t* bytes, CycleRange& range);
// Writes the range and leaves its rate as a later read would give it back.
void cycleRangeToFile(CycleRange& range, uint8_t* bytes);

void perspectiveFromFile(const uint8_t* bytes, PerspectiveSettings& settings);
void perspectiveToFile(const PerspectiveSettings& settings, uint8_t* bytes);
