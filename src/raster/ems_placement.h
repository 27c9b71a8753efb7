// Expanded memory for rasters: a 64 KB window of four 16 KB physical pages (the slots),
// shared by at most four rasters, each owning a group of one or two slots. A raster in
// expanded memory is a chain of 32 KB blocks (two logical pages) under one handle; the
// block that holds a row is mapped into its group on demand. emsInit installs the
// placement in rasterPlacement.
#pragma once

#include <array>
#include <cstdint>

#include "raster/raster.h"

inline constexpr int kEmsSlotCount = 4;
inline constexpr uint32_t kEmsPageBytes = 16384;

struct EmsSlot {
  uint16_t segment = 0;  // of the slot's physical page
  int16_t count = -1;    // -1 free; n > 0 first slot of a group of n; 0 later slot of a group
  int16_t handle = -1;   // of the raster using the group
  uint16_t pages = 0;    // first slot of a group: the logical pages under the handle
};
using EmsSlots = std::array<EmsSlot, kEmsSlotCount>;

struct ExpandedMemory {
  uint8_t emsActive = 0;
  uint16_t emsFirstPhysicalPage = 0;
  // The driver offers exactly four pages, none of them at or above A000: buffers other
  // than the pages leave expanded memory alone.
  uint8_t emsFourPagesOnly = 0;
  EmsSlots slots;
  // What each physical page of the window shows, so that a copy through the window can
  // put it back.
  int16_t shownHandle[kEmsSlotCount] = {-1, -1, -1, -1};
  uint16_t shownPage[kEmsSlotCount] = {};
};
extern ExpandedMemory expandedMemory;

// The window a driver offers, from its version, page frame and mappable-page list
// ((segment, physical page) word pairs).
struct EmsWindow {
  bool usable = false;
  bool fourPagesOnly = false;
  uint16_t firstPhysicalPage = 0;
  uint16_t segments[kEmsSlotCount] = {};
};
EmsWindow emsChooseWindow(uint8_t version, uint16_t frame, const uint16_t* list, int count);

// 0 when expanded memory is usable (the placement is then installed), else 1.
int emsInit();
void emsRelease();  // frees every handle still held, uninstalls the placement
uint16_t emsKbToPages(uint32_t bytes);
// Logical pages a raster of its geometry needs.
uint16_t emsPagesFor(const Raster& r);
// 1 (nothing kept) when expanded memory is off, no group is free or the driver refuses.
int emsRasterAllocate(Raster& r);
void emsRasterFree(Raster& r);
void emsMapBlock(Raster& r, int block);
// The handle of r's group and `other` change places; r's current block is mapped again.
void emsExchangeHandle(Raster& r, int16_t& other);
// Every logical page of r's handle into the same page of `otherHandle`, through physical
// pages 0 and 1 of the window, which show what they showed before afterwards.
void emsCopyPages(Raster& r, int16_t otherHandle);
