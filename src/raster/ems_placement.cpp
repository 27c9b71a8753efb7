#include "raster/ems_placement.h"

#include <algorithm>

#include "platform/ems.h"

EmsBasicState emsBasic;

namespace {

constexpr uint16_t kSlotParagraphs = 0x400;  // one 16 KB physical page
constexpr uint32_t kPageBytes = 16384;
constexpr uint32_t kBlockBytes = 32768;  // two logical pages

// All planes of a block share its 32 KB, each plane in its own slice.
uint16_t planeSliceParagraphs(int planes) { return uint16_t(kBlockBytes / 16 / planes); }

int rowsPerEmsBlock(const Raster& r) {
  const uint32_t slice = uint32_t(planeSliceParagraphs(r.planeCount)) * 16;
  return std::min<int>(r.bounds.h, int(slice / r.rowBytes));
}

int slotOf(const Raster& r) { return (r.planeBase[0] - emsBasic.frame) / kSlotParagraphs; }

// First fit from slot 0 for a group of `size` free slots; -1 when none.
int findGroup(int size) {
  for (int s = 0; s + size <= 4; ++s) {
    const EmsSlot* first = &emsBasic.slots[s];
    if (std::all_of(first, first + size, [](const EmsSlot& slot) { return slot.count == -1; }))
      return s;
  }
  return -1;
}

void releaseGroup(int s) {
  const int size = std::max<int>(emsBasic.slots[s].count, 1);
  for (int k = s; k < s + size && k < 4; ++k) {
    emsBasic.slots[k].count = -1;
    emsBasic.slots[k].handle = -1;
  }
}

}  // namespace

int emsBasicInit() {
  emsBasicRelease();
  if (emsDetect() < 0x32) return 1;
  const uint16_t frame = emsPageFrame();
  if (!frame) return 1;
  emsBasic.frame = frame;
  for (int s = 0; s < 4; ++s) emsBasic.slots[s] = EmsSlot{uint16_t(frame + s * kSlotParagraphs), -1, -1};
  emsBasic.active = true;
  rasterPlacement.emsAllocate = emsBasicRasterAllocate;
  rasterPlacement.emsFree = emsBasicRasterFree;
  rasterPlacement.emsMapBlock = emsBasicMapBlock;
  return 0;
}

void emsBasicRelease() {
  for (EmsSlot& slot : emsBasic.slots)
    if (slot.count > 0) emsFree(slot.handle);
  if (rasterPlacement.emsAllocate == emsBasicRasterAllocate) {
    rasterPlacement.emsAllocate = nullptr;
    rasterPlacement.emsFree = nullptr;
    rasterPlacement.emsMapBlock = nullptr;
  }
  emsBasic = EmsBasicState{};
}

uint16_t emsPagesFor(const Raster& r) {
  const int rows = rowsPerEmsBlock(r);
  if (rows <= 0) return 0;
  const int blocks = (r.bounds.h + rows - 1) / rows;
  const uint32_t lastBytes = uint32_t(r.bounds.h - (blocks - 1) * rows) * r.rowBytes;
  const int lastPages = r.planeCount == 1 ? int((lastBytes + kPageBytes - 1) / kPageBytes) : 2;
  return uint16_t(2 * (blocks - 1) + lastPages);
}

int emsBasicRasterAllocate(Raster& r) {
  if (!emsBasic.active || r.planeCount < 1 || r.planeCount > 4) return 1;
  const uint16_t pages = emsPagesFor(r);
  if (pages == 0) return 1;
  const int size = pages == 1 ? 1 : 2;
  const int s = findGroup(size);
  if (s < 0) return 1;
  const int handle = emsAllocate(pages);
  if (handle < 0) return 1;
  for (int k = s; k < s + size; ++k) emsBasic.slots[k] = EmsSlot{emsBasic.slots[k].segment, 0, int16_t(handle)};
  emsBasic.slots[s].count = int16_t(size);

  const int rows = rowsPerEmsBlock(r);
  for (int p = 0; p < r.planeCount; ++p)
    r.planeBase[p] = r.planeSeg[p] = uint16_t(emsBasic.slots[s].segment + p * planeSliceParagraphs(r.planeCount));
  r.dataOffset = 0;
  r.rowsPerBlock = uint16_t(rows);
  r.flags |= RF_EMS;
  if (rows < r.bounds.h) r.flags |= RF_CHAINED;
  emsBasicMapBlock(r, 0);
  return 0;
}

void emsBasicRasterFree(Raster& r) {
  const int s = slotOf(r);
  if (s >= 0 && s < 4 && emsBasic.slots[s].count > 0) {
    emsFree(emsBasic.slots[s].handle);
    releaseGroup(s);
  }
  r.planeBase[0] = 0;
  r.flags &= uint16_t(~(RF_EMS | RF_CHAINED));
}

void emsBasicMapBlock(Raster& r, int block) {
  const int s = slotOf(r);
  if (s < 0 || s >= 4) return;
  const EmsSlot& slot = emsBasic.slots[s];
  const int pages = emsPagesFor(r);
  for (int k = 0; k < slot.count && 2 * block + k < pages; ++k)
    emsMap(uint8_t(s + k), uint16_t(2 * block + k), slot.handle);
}
