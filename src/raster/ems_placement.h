// A basic expanded-memory placement for rasters: four 16 KB slots of the page frame, blocks
// of 32 KB (two logical pages) mapped on demand. emsBasicInit installs it in
// rasterPlacement; the page memory may install its own instead.
#pragma once

#include <cstdint>

#include "raster/raster.h"

struct EmsSlot {
  uint16_t segment = 0;  // frame segment + slot * 0x400
  int16_t count = -1;    // -1 free; n > 0 first slot of a group of n; 0 later slot of a group
  int16_t handle = -1;
};

struct EmsBasicState {
  bool active = false;
  uint16_t frame = 0;
  EmsSlot slots[4];
};
extern EmsBasicState emsBasic;

// 0 when a manager with a page frame answers (the placement is then installed).
int emsBasicInit();
void emsBasicRelease();  // frees every handle still held, uninstalls the placement
// Logical pages a raster needs in expanded memory.
uint16_t emsPagesFor(const Raster& r);
int emsBasicRasterAllocate(Raster& r);
void emsBasicRasterFree(Raster& r);
void emsBasicMapBlock(Raster& r, int block);
