// Homes for a picture larger than a page may be, shared by the IFF benchmark and iffread:
// the page the picture document really places for it (on a 1024 x 768 screen in 256
// colours), and a raster of the whole picture in expanded memory that only benchmarks make,
// past the rasters' 8,000,000-byte plane limit, so that every row of such a file is decoded
// and stored as a page would be.
#pragma once

#include <cstdio>
#include <string>

#include "display/palette_commands.h"
#include "page/page_document.h"
#include "raster/ems_placement.h"
#include "raster/raster.h"

inline constexpr int kBenchScreenWidth = 1024;
inline constexpr int kBenchScreenHeight = 768;
// A 4000 x 4000 picture in 256 colours is 16,000,000 bytes; 20 MB leave room beside it.
inline constexpr unsigned kLargeEmsKb = 20480;

// pageSetSize for the picture's size, as the load command asks for it; answers its result.
inline int placeBenchPage(int width, int height) {
  pageDocumentReset();
  paletteAttach(picture.palette);
  pageSetScreen(kBenchScreenWidth, kBenchScreenHeight, false);
  return pageSetSize(width, height, pixelLayout.planeCount, false);
}

// What the page became, e.g. "page 1024x768 of a 4000x4000 picture, EMS, screen-sized".
inline std::string benchPageLabel(int width, int height, int result) {
  const Raster& page = picture.page;
  const char* home = !rasterHasMemory(page) ? "none" : (page.flags & RF_EMS) ? "EMS" : "conventional";
  const char* how = result == PAGE_OK ? "whole"
                    : result == PAGE_SCREEN_SIZED ? "screen-sized"
                                                  : "no page";
  char text[128];
  std::snprintf(text, sizeof text, "page %dx%d of a %dx%d picture, %s, %s", page.bounds.w,
                page.bounds.h, width, height, home, how);
  return text;
}

// The bench-only whole raster; false when expanded memory cannot hold it.
inline bool allocateWholeInEms(Raster& r, int width, int height) {
  rasterClear(r);
  rasterDescribe(r, width, height);
  if (emsBasicRasterAllocate(r) != 0) {
    rasterClear(r);
    return false;
  }
  rasterReset(r);
  return true;
}
