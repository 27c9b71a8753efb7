// The Tandy's graphics memory is the top 32 KB of its RAM, which DOS would hand out like
// any other: at start-up the program takes it out of DOS's reach for the whole run.
#pragma once

#include <cstdint>

// The first paragraph of the reserved area for a machine of `memoryKb` (INT 12h).
uint16_t tandyReservedStart(uint16_t memoryKb);
// Allocates everything from the reserved area's start to the end of free memory and
// keeps it; answers false when DOS cannot give exactly that.
bool tandyMemoryReserve();
