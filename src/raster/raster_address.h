// Addressing: which block holds a row, where a pixel's word is, and the adapter selections
// (planes, banks) a screen raster needs before its memory is touched.
#pragma once

#include <cstdint>

#include "platform/machine_link.h"
#include "raster/raster.h"

// Filled by the display and input rooms; every entry may stay null.
struct RasterAdapterHooks {
  // RF_PLANE_PORTS / RF_PLANE_LATCH screens: make reads and writes reach plane p.
  void (*selectPlane)(const Raster& r, int plane) = nullptr;
  // RF_BANKED screens: make a bank (with its straddle bit 0x80) current.
  void (*bankSelect)(uint8_t bank) = nullptr;
  const uint8_t* bankOfRow = nullptr;    // per screen row
  const uint16_t* bankEndRow = nullptr;  // per bank: the row after its last whole row
  // Screens whose adapter sets one pixel faster itself (EGA/VGA set/reset): replaces the
  // plane-by-plane merge of setPixel and of replace-mode plots on screen rasters.
  void (*screenSetPixel)(Raster& r, int x, int y, int c) = nullptr;
  // Block operations on screen rasters keep the mouse pointer off their rectangle.
  void (*pointerHide)(const Rect& area) = nullptr;
  void (*pointerShow)() = nullptr;
  // The page and its alias (the picture document sets them): two records on one memory.
  // In expanded memory they share one page-frame window, so the block either maps is
  // published to the other.
  Raster* page = nullptr;
  Raster* pageAlias = nullptr;
  // While the page lives on disk: the page raster row of picture row y (moves the window).
  int (*pageAliasRow)(int y) = nullptr;
  // While the page lives on disk: fill the whole page file with a colour.
  int (*pageFileFill)(int colour) = nullptr;
};
extern RasterAdapterHooks rasterAdapterHooks;

inline bool rasterIsScreen(const Raster& r) { return r.rowTable != nullptr; }

// The data segment of the block after the chained block whose data segment is given.
inline uint16_t chainNext(uint16_t dataSeg) { return peekWord(uint16_t(dataSeg - 1), 0); }

void selectPlane(const Raster& r, int p);
// Makes the block holding row y current; answers y's row inside it.
int mapRow(Raster& r, int y);
// Offset of the word holding pixel (x, y) in planeSeg[p] (maps the row, and for banked
// screens selects the row's bank).
uint16_t pixelOffset(Raster& r, int x, int y);
// Offset of row y's first byte (maps the row, selects the bank).
uint16_t rowOffset(Raster& r, int y);
FarPtr rowAddress(Raster& r, int y, int p);
FarPtr pageAliasRowAddress(Raster& r, int y, int p);
// Rows from y to the end of its block, its bank, or the raster.
int rowsLeftInBlock(Raster& r, int y);
