/*
 * Allocates the scratch segment through DOS, writes the guard word behind its usable bytes and
 * checks it on demand; scratch.bytes also locates the guard, so segment and size must change
 * together.
 */
#include "raster/scratch.h"

#include <algorithm>

#include "platform/dos.h"
#include "raster/memory_primitives.h"
#include "raster/pixel_layout.h"

ScratchSegment scratch;

namespace {

// The guard sits right after the usable bytes, which may run past one segment.
FarPtr guardAddress() {
  // 6144 bytes put the guard at segment + 384, offset 0.
  return FarPtr{uint16_t(scratch.segment + (scratch.bytes >> 4)), uint16_t(scratch.bytes & 15)};
}

int allocateBytes(uint32_t bytes) {
  // The old block is given back before the new request; if that fails, scratch stays empty and
  // scratchGuardIntact answers true.
  scratchFree();
  const uint16_t seg = memAlloc(bytes + 2, MEM_GENERAL);
  if (!seg) return 1;
  scratch.segment = seg;
  scratch.bytes = bytes;
  const FarPtr guard = guardAddress();
  pokeWord(guard.seg, guard.off, kScratchGuard);
  return 0;
}

}  // namespace

int scratchAllocate(int screenWidth, int screenHeight, bool offScreenSaves, bool emsInUse) {
  const uint32_t screenPlane = uint32_t(rowBytes(screenWidth)) * uint32_t(screenHeight);
  const bool small = offScreenSaves && pixelLayout.planeCount <= 4 && !emsInUse;
  if (small) return allocateBytes(kScratchMinimum);
  return allocateBytes(std::clamp(screenPlane, kScratchMinimum, kScratchMaximum));
}

// The size is passed by value, so it outlives the scratchFree inside; with nothing allocated the
// minimum applies.
int scratchRenew() { return allocateBytes(std::max(scratch.bytes, kScratchMinimum)); }

void scratchFree() {
  dosFree(scratch.segment);
  scratch = ScratchSegment{};
}

bool scratchGuardIntact() {
  if (!scratch.segment) return true;
  const FarPtr guard = guardAddress();
  return peekWord(guard.seg, guard.off) == kScratchGuard;
}
