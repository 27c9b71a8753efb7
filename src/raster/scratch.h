// The scratch segment shared by temporary rasters: scratch.bytes usable bytes followed by
// the guard word, which the main loop checks on every event.
#pragma once

#include <cstdint>

#include "raster/raster.h"

inline constexpr uint16_t kScratchGuard = 0x1234;
inline constexpr uint32_t kScratchMinimum = 6144;
// Temporary rasters in the segment are addressed from its start with 16-bit offsets, so a
// screen plane larger than a segment (the Super-VGA formats) gets one segment, guard
// included.
inline constexpr uint32_t kScratchMaximum = kMaxUnchained - 2;

struct ScratchSegment {
  uint16_t segment = 0;
  uint32_t bytes = 0;
};
extern ScratchSegment scratch;

// (Re)creates the segment for a screen format; offScreenSaves: the format keeps saved
// screen areas in video memory. 0 on success, 1 when DOS memory runs out.
int scratchAllocate(int screenWidth, int screenHeight, bool offScreenSaves, bool emsInUse);
// Frees and allocates it again at the same size, guard rewritten.
int scratchRenew();
void scratchFree();
bool scratchGuardIntact();
