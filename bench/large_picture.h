// The page a benchmark's picture lives in, as the program places it on a 1024 x 768 screen
// in 256 colours: whole in expanded or conventional memory, or in the page file behind a
// screen-sized window. Shared by the IFF benchmark and iffread.
#pragma once

#include <cstdio>
#include <string>

#include "display/palette_commands.h"
#include "page/page_document.h"
#include "raster/raster.h"

inline constexpr int kBenchScreenWidth = 1024;
inline constexpr int kBenchScreenHeight = 768;
inline constexpr unsigned kBenchEmsKb = 8192;

// The start-up page of the screen's size, as the program has it before a load.
inline int placeScreenPage() {
  pageDocumentReset();
  paletteAttach(picture.palette);
  pageSetScreen(kBenchScreenWidth, kBenchScreenHeight, false);
  return pageSetSize(kBenchScreenWidth, kBenchScreenHeight, pixelLayout.planeCount, false);
}

// A side x side picture in the page file behind a window of the screen's size; false (and
// no page) when it does not go there.
inline bool placePageFilePicture(int side, int screenWidth, int screenHeight, int planes) {
  pageDocumentReset();
  pageSetScreen(screenWidth, screenHeight, false);
  if (pageSetSize(side, side, planes, false) == PAGE_OK && picture.pageOnDisk) return true;
  pageRelease();
  return false;
}

// Where the picture went, e.g. "4000x4000 picture, window 1024x768 in EMS, page file".
inline std::string benchPageLabel() {
  const Raster& page = picture.page;
  const char* home = !rasterHasMemory(page) ? "none" : (page.flags & RF_EMS) ? "EMS" : "conventional";
  char text[128];
  std::snprintf(text, sizeof text, "%dx%d picture, %s %dx%d in %s%s", picture.pictureWidth, picture.pictureHeight,
                picture.pageOnDisk ? "window" : "page", page.bounds.w, page.bounds.h, home,
                picture.pageOnDisk ? ", page file" : "");
  return text;
}
