/*
 * Gives rasters their plane memory, hands it from one record to another and takes it back. The
 * allocation variants all lead to rasterAllocate, which keeps memory that already fits or else
 * frees it, tries expanded memory, falls back to DOS blocks and ends with rasterReset. Any failure
 * passes through failAllocation, so the record ends empty. Because old memory is freed first, a
 * record passed in must be cleared or hold a valid allocation.
 */
#include <algorithm>

#include "platform/dos.h"
#include "raster/memory_primitives.h"
#include "raster/raster.h"
#include "raster/raster_address.h"
#include "raster/raster_copy.h"

RasterPlacement rasterPlacement;

namespace {

// One chain per plane: blocks of rowsPerBlock rows, the last one holding the rest. The
// links are kept up to date as blocks arrive, so a failed chain can be freed by walking it.
bool buildChain(Raster& r, int p) {
  const int h = r.bounds.h;
  uint16_t previous = 0;
  for (int first = 0; first < h; first += r.rowsPerBlock) {
    const uint32_t rows = uint32_t(std::min<int>(r.rowsPerBlock, h - first));
    const uint16_t block = memAlloc(rows * r.rowBytes + kChainHeaderBytes, MEM_GENERAL);
    if (!block) return false;
    // A zeroed header makes this block the end of the chain until a successor is linked, which is
    // where freeChain stops.
    for (uint16_t off = 0; off < kChainHeaderBytes; off += 2) pokeWord(block, off, 0);
    const uint16_t data = uint16_t(block + 1);
    if (previous)
      pokeWord(uint16_t(previous - 1), 0, data);
    else
      r.planeBase[p] = data;
    previous = data;
  }
  return true;
}

bool placeConventional(Raster& r) {
  const bool chained = r.rowsPerBlock < r.bounds.h;
  // Set before the first block is requested, so that rasterFree walks the chains if a later
  // request fails.
  if (chained) r.flags |= RF_CHAINED;
  for (int p = 0; p < r.planeCount; ++p) {
    if (chained) {
      if (!buildChain(r, p)) return false;
      continue;
    }
    r.planeBase[p] = memAlloc(rasterPlaneBytes(r), MEM_GENERAL);
    if (!r.planeBase[p]) return false;
  }
  return true;
}

bool placeInEms(Raster& r) {
  return rasterPlacement.emsPlacement && rasterPlacement.emsAllocate &&
         rasterPlacement.emsAllocate(r) == 0;
}

bool reserveKept() {
  if (memReserveOk()) return true;
  if (memReleaseHooks.brushWork) memReleaseHooks.brushWork();
  return memReserveOk();
}

void freeChain(uint16_t data) {
  while (data) {
    // The link lies inside the block about to be freed, so it is read first.
    const uint16_t next = chainNext(data);
    dosFree(uint16_t(data - 1));
    data = next;
  }
}

int failAllocation(Raster& r) {
  // The flags must still be intact here, as they decide how the memory is returned; planes not
  // reached yet have base 0 and are skipped.
  rasterFree(&r);
  rasterClear(r);
  return 1;
}

}  // namespace

void rasterClear(Raster& r) { r = Raster{}; }

void rasterDescribe(Raster& r, int width, int height) {
  // Clearing the flags also drops RF_CHAINED and RF_EMS, which rasterFree needs, so use this only
  // on a record that owns no memory.
  r.flags = 0;
  r.rowBytes = rowBytes(width);
  rectSet(&r.bounds, 0, 0, width, height);
  r.planeCount = int16_t(pixelLayout.planeCount);
  r.rowTable = nullptr;
}

int rasterAllocate(Raster& r, int planes, int width, int height, bool emsOnly, bool allowChain,
                   bool maskForm) {
  // The mask form differs only in the 8-bit layout: 100 pixels take 14 bytes at one bit per pixel.
  const uint16_t rb = maskForm && pixelLayout.chunky256 ? maskRowBytes(width) : rowBytes(width);
  // Widths that round to the same row size share the memory, so only bounds.w changes; the old
  // pixels and bounds.x, y stay.
  if (rasterHasMemory(r) && r.rowBytes == rb && r.bounds.h == height && r.planeCount == planes) {
    r.bounds.w = int16_t(width);
    return 0;
  }
  rasterFree(&r);
  const uint32_t size = uint32_t(rb) * uint32_t(std::max(height, 0));
  if (width <= 0 || height <= 0 || planes < 1 || planes > 4) return failAllocation(r);
  if (size > kMaxPlaneBytes || (!allowChain && size > kMaxUnchained)) return failAllocation(r);

  rasterClear(r);
  r.rowBytes = rb;
  rectSet(&r.bounds, 0, 0, width, height);
  r.planeCount = int16_t(planes);
  // Unchained blocks may fill a whole 65520-byte block; chained ones leave room for the
  // header paragraph.
  r.rowsPerBlock = uint16_t(allowChain && size > kMaxBlockData ? kMaxBlockData / rb : height);

  if (!placeInEms(r)) {
    if (emsOnly || !placeConventional(r)) return failAllocation(r);
  }
  rasterReset(r);
  if (rasterPlacement.reserveCheck && !emsOnly && !reserveKept()) return failAllocation(r);
  return 0;
}

int rasterAlloc(Raster& r, int planes, int width, int height) {
  return rasterAllocate(r, planes, width, height, false, false, false);
}

int rasterAllocChained(Raster& r, int planes, int width, int height) {
  return rasterAllocate(r, planes, width, height, false, true, false);
}

int rasterAllocMask(Raster& r, int planes, int width, int height) {
  return rasterAllocate(r, planes, width, height, false, false, true);
}

// The copy is unchained and in the plain pixel format, so a source plane above kMaxUnchained bytes
// makes this fail even if the source itself is chained.
int rasterAllocLike(const Raster& src, Raster& dst) {
  return rasterAlloc(dst, src.planeCount, src.bounds.w, src.bounds.h);
}

int rasterDuplicate(Raster& src, Raster& dst) {
  if (rasterAllocLike(src, dst)) return 1;
  rasterCopy(src, 0, 0, dst, 0, 0, src.bounds.w, src.bounds.h);
  return 0;
}

void rasterFree(Raster* r) {
  if (!r) return;
  if (r->flags & RF_EMS) {
    if (rasterHasMemory(*r) && rasterPlacement.emsFree) rasterPlacement.emsFree(*r);
  } else {
    for (uint16_t base : r->planeBase) {
      if (!base) continue;
      if (r->flags & RF_CHAINED)
        freeChain(base);
      else
        dosFree(base);
    }
  }
  // Zeroed bases mark the raster as empty and make a second free harmless; its size fields stay.
  std::fill(std::begin(r->planeSeg), std::end(r->planeSeg), 0);
  std::fill(std::begin(r->planeBase), std::end(r->planeBase), 0);
  r->flags &= uint16_t(~(RF_CHAINED | RF_EMS));
}

void rasterMove(Raster& src, Raster& dst) {
  // Without this test a move onto itself would free the memory it is meant to keep.
  if (&src == &dst) return;
  rasterFree(&dst);
  dst = src;
  // The memory has one owner: the source no longer describes it.
  rasterClear(src);
}

void rasterReset(Raster& r) {
  r.blockFirstRow = 0;
  r.reserved = 0;
  r.blockIndex = 0;
  std::copy(std::begin(r.planeBase), std::end(r.planeBase), std::begin(r.planeSeg));
  if (r.flags & RF_CHAINED) {
    // No row belongs to block -1, so mapRow cannot answer early and has to set up block 0 afresh.
    r.blockIndex = -1;
    mapRow(r, 0);
    return;
  }
  r.rowsPerBlock = uint16_t(r.bounds.h);
}

uint32_t rasterPlaneBytes(const Raster& r) { return uint32_t(r.rowBytes) * uint32_t(r.bounds.h); }

uint32_t rasterMaskBytes(const Raster& r) { return uint32_t(maskRowBytes(r.bounds.w)) * uint32_t(r.bounds.h); }

uint32_t rasterFormBytes(const Raster& r) {
  if (pixelLayout.chunky256) return rasterMaskBytes(r);
  return uint32_t(rowBytes(r.bounds.w)) * uint32_t(r.bounds.h);
}
