// The palette colour nearest to an RGB triple, shared by Smooth, the effects and the
// colour remaps: the smallest sum of component differences, the lowest index on ties.
// While Smooth or an effect needs it, a 32 KB block remembers the answer for every 15-bit
// colour; without the block the palette is searched every time.
#pragma once

#include <cstdint>

uint8_t nearestColour(int r, int g, int b);

// The cache is use-counted: the first reserve takes the block from DOS (no memory: no
// cache, no message), the last release gives it back.
void nearestCacheReserve();
void nearestCacheRelease();
bool nearestCacheHeld();
// The palette changed: every cached answer is forgotten.
void nearestCacheForget();
