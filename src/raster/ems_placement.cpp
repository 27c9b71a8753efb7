/*
 * Places rasters in expanded memory by sharing four mapped pages among them. emsInit chooses the
 * window, fills the slots and installs the allocate, free and map functions in rasterPlacement. A
 * raster carries no slot number: its group is found again by comparing planeBase[0] with the slot
 * segments, so that field must stay unchanged while the raster is placed. Mappings go through
 * mapPhysical, which records what each page shows so that emsCopyPages can borrow pages and
 * restore them.
 */
#include "raster/ems_placement.h"

#include <algorithm>

#include "platform/ems.h"
#include "raster/memory_primitives.h"

ExpandedMemory expandedMemory;

namespace {

constexpr uint16_t kSlotParagraphs = 0x400;  // one 16 KB physical page
constexpr uint32_t kBlockBytes = 32768;      // two logical pages
constexpr uint16_t kLowestWindowSegment = 0xA000;
constexpr int kMostMappablePages = 64;
constexpr uint8_t kVersion32 = 0x32;
constexpr uint8_t kVersion40 = 0x40;

// All planes of a block share its 32 KB, each plane in its own slice.
uint16_t planeSliceParagraphs(int planes) { return uint16_t(kBlockBytes / 16 / planes); }

// Only whole rows count, and the height caps the result. With four planes a slice is 512
// paragraphs or 8192 bytes, so 80-byte rows give 102 per block.
int rowsPerEmsBlock(const Raster& r) {
  const uint32_t slice = uint32_t(planeSliceParagraphs(r.planeCount)) * 16;
  return std::min<int>(r.bounds.h, int(slice / r.rowBytes));
}

// The slot whose group r's planes start in; -1 when none.
int slotOf(const Raster& r) {
  // Later slots of a group have count 0, so only a group's first slot can match.
  for (int s = 0; s < kEmsSlotCount; ++s)
    if (expandedMemory.slots[s].count > 0 && expandedMemory.slots[s].segment == r.planeBase[0]) return s;
  return -1;
}

// First fit from slot 0 for `size` free slots that lie one after the other in memory.
int findGroup(int size) {
  for (int s = 0; s + size <= kEmsSlotCount; ++s) {
    bool fits = true;
    for (int k = s; k < s + size && fits; ++k) {
      // The segments are compared as well as the free marks, because a window taken from a
      // four-page list need not be contiguous.
      fits = expandedMemory.slots[k].count == -1 && expandedMemory.slots[k].segment == expandedMemory.slots[s].segment + (k - s) * kSlotParagraphs;
    }
    if (fits) return s;
  }
  return -1;
}

void releaseGroup(int s) {
  // The size is read before the loop overwrites count. Each slot keeps its segment, which belongs
  // to the window and not to the raster.
  const int size = std::max<int>(expandedMemory.slots[s].count, 1);
  for (int k = s; k < s + size && k < kEmsSlotCount; ++k) {
    expandedMemory.slots[k] = EmsSlot{expandedMemory.slots[k].segment, -1, -1, 0};
  }
}

// The block r's addressing takes to be mapped.
int currentBlock(const Raster& r) { return (r.flags & RF_CHAINED) ? std::max<int>(r.blockIndex, 0) : 0; }

void mapPhysical(int slot, uint16_t logical, int16_t handle) {
  emsMap(uint8_t(expandedMemory.emsFirstPhysicalPage + slot), logical, handle);
  expandedMemory.shownHandle[slot] = handle;
  expandedMemory.shownPage[slot] = logical;
}

// Four list entries from i: consecutive physical pages 16 KB apart, at or above A000.
bool contiguousWindowAt(const uint16_t* list, int i) {
  const uint16_t segment = list[2 * i];
  const uint16_t physical = list[2 * i + 1];
  if (segment < kLowestWindowSegment) return false;
  for (int k = 1; k < kEmsSlotCount; ++k) {
    if (list[2 * (i + k)] != segment + k * kSlotParagraphs || list[2 * (i + k) + 1] != physical + k) return false;
  }
  return true;
}

EmsWindow windowFromList(const uint16_t* list, int i, bool fourPagesOnly) {
  EmsWindow w{true, fourPagesOnly, list[2 * i + 1], {}};
  for (int k = 0; k < kEmsSlotCount; ++k) w.segments[k] = list[2 * (i + k)];
  return w;
}

}  // namespace

// Versions from 3.2 up to 4.0 use the page frame, numbered from physical page 0: frame 0xE000
// gives segments E000, E400, E800 and EC00. From 4.0 on the first contiguous run in the list wins,
// and a list of exactly four pages is accepted as it stands when no run qualifies.
EmsWindow emsChooseWindow(uint8_t version, uint16_t frame, const uint16_t* list, int count) {
  if (version < kVersion32) return {};
  if (version < kVersion40) {
    if (!frame) return {};
    EmsWindow w{true, false, 0, {}};
    for (int k = 0; k < kEmsSlotCount; ++k) w.segments[k] = uint16_t(frame + k * kSlotParagraphs);
    return w;
  }
  if (count > kMostMappablePages) return {};
  for (int i = 0; i + kEmsSlotCount <= count; ++i) {
    if (contiguousWindowAt(list, i)) return windowFromList(list, i, false);
  }
  if (count == kEmsSlotCount) return windowFromList(list, 0, true);
  return {};
}

int emsInit() {
  // Handles from an earlier initialisation are freed before the slots that remember them are
  // overwritten.
  emsRelease();
  const uint8_t version = emsDetect();
  uint16_t list[2 * kMostMappablePages] = {};
  int count = 0;
  if (version >= kVersion40) {
    count = emsMappableCount();
    // The count is checked before the list is fetched, since both buffers hold just 64 entries.
    if (count > kMostMappablePages) return 1;
    uint8_t bytes[4 * kMostMappablePages] = {};
    emsMappableList(bytes);
    for (int i = 0; i < 2 * count; ++i) list[i] = uint16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
  const EmsWindow w = emsChooseWindow(version, version >= kVersion32 ? emsPageFrame() : 0, list, count);
  if (!w.usable) return 1;
  for (int s = 0; s < kEmsSlotCount; ++s) expandedMemory.slots[s] = EmsSlot{w.segments[s], -1, -1, 0};
  expandedMemory.emsFirstPhysicalPage = w.firstPhysicalPage;
  expandedMemory.emsFourPagesOnly = w.fourPagesOnly;
  expandedMemory.emsActive = 1;
  rasterPlacement.emsAllocate = emsRasterAllocate;
  rasterPlacement.emsFree = emsRasterFree;
  rasterPlacement.emsMapBlock = emsMapBlock;
  return 0;
}

void emsRelease() {
  // Slots of one group share a handle, so freeing only at the first slot avoids freeing it twice.
  for (const EmsSlot& slot : expandedMemory.slots)
    if (slot.count > 0 && slot.handle >= 0) emsFree(slot.handle);
  // The hooks are cleared only if they are the ones installed here; another placement is left
  // alone.
  if (rasterPlacement.emsAllocate == emsRasterAllocate) {
    rasterPlacement.emsAllocate = nullptr;
    rasterPlacement.emsFree = nullptr;
    rasterPlacement.emsMapBlock = nullptr;
  }
  expandedMemory = ExpandedMemory{};
}

// Rounds up: 16384 bytes need one page, 16385 need two.
uint16_t emsKbToPages(uint32_t bytes) { return uint16_t((bytes + kEmsPageBytes - 1) / kEmsPageBytes); }

// Each block but the last takes two pages. One plane of 480 rows at 80 bytes fits 409 rows per
// block, so two blocks; the last holds 71 rows or 5680 bytes, one page, making three in all. With
// several planes the last block also takes two pages, because the slices are spread over the whole
// 32 KB. A result of 0 means that not even one row fits a slice.
uint16_t emsPagesFor(const Raster& r) {
  if (r.planeCount < 1 || r.rowBytes == 0) return 0;
  const int rows = rowsPerEmsBlock(r);
  if (rows <= 0) return 0;
  const int blocks = (r.bounds.h + rows - 1) / rows;
  const uint32_t lastBytes = uint32_t(r.bounds.h - (blocks - 1) * rows) * r.rowBytes;
  const int lastPages = r.planeCount == 1 ? emsKbToPages(lastBytes) : 2;
  return uint16_t(2 * (blocks - 1) + lastPages);
}

int emsRasterAllocate(Raster& r) {
  if (!expandedMemory.emsActive || r.planeCount < 1 || r.planeCount > 4) return 1;
  const uint16_t pages = emsPagesFor(r);
  if (pages == 0) return 1;
  // A raster of one page needs one slot; larger ones need two so that a whole block can be shown.
  const int size = pages == 1 ? 1 : 2;
  const int s = findGroup(size);
  if (s < 0) return 1;
  // Slots are marked only after the driver grants the handle, so a refusal leaves the group free.
  const int handle = emsAllocate(pages);
  if (handle < 0) return 1;
  for (int k = s; k < s + size; ++k) expandedMemory.slots[k] = EmsSlot{expandedMemory.slots[k].segment, 0, int16_t(handle), 0};
  expandedMemory.slots[s].count = int16_t(size);
  expandedMemory.slots[s].pages = pages;

  const int rows = rowsPerEmsBlock(r);
  for (int p = 0; p < r.planeCount; ++p)
    r.planeBase[p] = r.planeSeg[p] = uint16_t(expandedMemory.slots[s].segment + p * planeSliceParagraphs(r.planeCount));
  r.dataOffset = 0;
  r.rowsPerBlock = uint16_t(rows);
  r.flags |= RF_EMS;
  if (rows < r.bounds.h) r.flags |= RF_CHAINED;
  // Must come after the slot and planeBase are set, as emsMapBlock finds the group through them.
  emsMapBlock(r, 0);
  return 0;
}

void emsRasterFree(Raster& r) {
  // The group is looked up before planeBase is cleared, or its handle could no longer be found.
  const int s = slotOf(r);
  if (s >= 0) {
    emsFree(expandedMemory.slots[s].handle);
    releaseGroup(s);
  }
  std::fill(std::begin(r.planeBase), std::end(r.planeBase), 0);
  std::fill(std::begin(r.planeSeg), std::end(r.planeSeg), 0);
  r.flags &= uint16_t(~(RF_EMS | RF_CHAINED));
}

void emsMapBlock(Raster& r, int block) {
  const int s = slotOf(r);
  if (s < 0) return;
  const EmsSlot& group = expandedMemory.slots[s];
  // Block 1 covers logical pages 2 and 3. The page limit matters for a last block of one page: the
  // second slot is then left as it was.
  for (int k = 0; k < group.count && 2 * block + k < group.pages; ++k) {
    mapPhysical(s + k, uint16_t(2 * block + k), group.handle);
  }
}

void emsExchangeHandle(Raster& r, int16_t& other) {
  const int s = slotOf(r);
  if (s < 0) return;
  const int16_t mine = expandedMemory.slots[s].handle;
  // Every slot of the group takes the new handle, but the page count stays, so the incoming handle
  // must hold at least as many pages.
  for (int k = s; k < s + expandedMemory.slots[s].count; ++k) expandedMemory.slots[k].handle = other;
  other = mine;
  emsMapBlock(r, currentBlock(r));
}

void emsCopyPages(Raster& r, int16_t otherHandle) {
  const int s = slotOf(r);
  if (s < 0) return;
  const EmsSlot& group = expandedMemory.slots[s];
  // Slots 0 and 1 may belong to other rasters, so what they show is saved before the copy borrows
  // them.
  const int16_t savedHandle[2] = {expandedMemory.shownHandle[0], expandedMemory.shownHandle[1]};
  const uint16_t savedPage[2] = {expandedMemory.shownPage[0], expandedMemory.shownPage[1]};
  for (uint16_t page = 0; page < group.pages; ++page) {
    mapPhysical(0, page, group.handle);
    mapPhysical(1, page, otherHandle);
    farCopy(FarPtr{expandedMemory.slots[1].segment, 0}, FarPtr{expandedMemory.slots[0].segment, 0}, kEmsPageBytes);
  }
  // A saved handle of -1 means that nothing had been mapped there, so there is nothing to restore.
  for (int k = 0; k < 2; ++k)
    if (savedHandle[k] >= 0) mapPhysical(k, savedPage[k], savedHandle[k]);
  emsMapBlock(r, currentBlock(r));
}
