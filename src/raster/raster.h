// The one bitmap record of the program: the screen, the page, the spare page, brushes,
// masks, font strips and every temporary image. The record says where the pixel memory
// lives; the memory is DOS blocks (a chain of blocks of whole rows when one segment is
// not enough) or expanded-memory pages, and is reached only through the addressing
// operations of raster_address.h.
#pragma once

#include <cstdint>

#include "raster/pixel_layout.h"
#include "raster/rect.h"

enum : uint16_t {
  RF_PLANE_PORTS = 0x01,  // screen planes selected through the EGA/VGA map mask and read map
  RF_LINEAR = 0x02,       // screen rows contiguous
  RF_BYTE_WIDTH = 0x04,   // screen page width rounded to whole bytes
  RF_EMS = 0x08,          // planes live in expanded-memory pages
  RF_RESERVED = 0x10,     // never set
  RF_PLANE_LATCH = 0x20,  // screen planes selected through the Amstrad plane ports
  RF_BANKED = 0x40,       // banked Super-VGA screen: every row has a 64 KB bank
  RF_CHAINED = 0x80,      // rows split over a chain of blocks
};

struct Raster {
  uint16_t flags = 0;
  uint16_t rowBytes = 0;  // one row of one plane; always even
  Rect bounds;            // x, y: place on the page or screen; w, h: size
  int16_t planeCount = 0;
  const uint16_t* rowTable = nullptr;  // screen rasters: byte offset of every row
  uint16_t planeSeg[4] = {};           // segment of each plane's current block
  uint16_t dataOffset = 0;             // offset of pixel (0, 0) inside the segment
  uint16_t planeBase[4] = {};          // segment of each plane's first block; 0 = no memory
  uint16_t blockFirstRow = 0;          // first row of the current block
  uint16_t reserved = 0;
  uint16_t rowsPerBlock = 0;           // = bounds.h when unchained
  int16_t blockIndex = 0;              // current block; -1 after a reset of a chained raster
};

// A chained block starts with one header paragraph whose first word is the data segment
// of the next block (0 in the last); the block's data segment is the paragraph after it.
inline constexpr uint32_t kChainHeaderBytes = 16;
inline constexpr uint32_t kMaxBlockData = 65504;  // rows of one chained block
inline constexpr uint32_t kMaxUnchained = 65520;
inline constexpr uint32_t kMaxPlaneBytes = 8000000;

// Where allocations go. Set by the picture document while it allocates the page.
struct RasterPlacement {
  bool emsPlacement = false;  // try expanded memory first (page and spare page only)
  bool reserveCheck = false;  // after the page exists: keep the 3000-byte reserve
  // Expanded-memory placement, installed by emsInit (raster/ems_placement.h). allocate
  // answers 0 on success and keeps nothing on failure.
  int (*emsAllocate)(Raster& r) = nullptr;
  void (*emsFree)(Raster& r) = nullptr;
  void (*emsMapBlock)(Raster& r, int block) = nullptr;
};
extern RasterPlacement rasterPlacement;

void rasterClear(Raster& r);
void rasterDescribe(Raster& r, int width, int height);
// 0 on success; 1 leaves r empty.
int rasterAllocate(Raster& r, int planes, int width, int height, bool emsOnly, bool allowChain,
                   bool maskForm);
int rasterAlloc(Raster& r, int planes, int width, int height);
int rasterAllocChained(Raster& r, int planes, int width, int height);
int rasterAllocMask(Raster& r, int planes, int width, int height);
int rasterAllocLike(const Raster& src, Raster& dst);
int rasterDuplicate(Raster& src, Raster& dst);
void rasterFree(Raster* r);                // null and empty rasters are fine
void rasterMove(Raster& src, Raster& dst);  // dst takes over src's memory
void rasterReset(Raster& r);

uint32_t rasterPlaneBytes(const Raster& r);
uint32_t rasterMaskBytes(const Raster& r);
uint32_t rasterFormBytes(const Raster& r);
inline bool rasterHasMemory(const Raster& r) { return r.planeBase[0] != 0; }
