// Where the page lives: expanded memory if it fits there whole; otherwise conventional
// memory, the whole picture when it is small enough, else a window of it with the picture
// in the page file. Every placement leaves DOS memory for the file and printer code.
#include <algorithm>

#include "page/page_document.h"
#include "page/page_file.h"
#include "platform/dos.h"
#include "raster/raster_draw.h"

namespace {

constexpr uint32_t kKeepFree = 3000;
// While the first page of the run is placed, shrinking windows leave room for the rest of
// the start-up.
constexpr uint32_t kKeepFreeAtStart = 36864;
// Small 16-colour pictures are worth a whole-picture try before any window.
constexpr int32_t kWholePicturePixels = 0x4B000;
constexpr int kWindowStep = 10;
constexpr int kSmallestWindow = 30;

bool enoughLeft(uint32_t bytes) { return dosFreeMemory() >= bytes; }

// One conventional-memory try; a success that leaves too little free is undone.
bool tryWindow(int planes, int width, int height, uint32_t keepFree) {
  Raster& page = picture.page;
  if (rasterAllocate(page, planes, width, height, false, true, false) != 0) return false;
  if (enoughLeft(keepFree)) return true;
  rasterFree(&page);
  return false;
}

// Steps 4-6 of the placement: a memory window, shrunk 10 rows at a time. Answers false
// when none could be had; c and n are the window's size.
bool allocateWindow(int planes, int& c, int& n) {
  const int w = picture.pictureWidth;
  const int h = picture.pictureHeight;
  c = std::min<int>(w, picture.screenRect.w);
  n = std::min<int>(h, picture.screenRect.h);
  if (!picture.firstPage) {
    c = std::min<int>(c, picture.lastMemoryWidth);
    n = std::min<int>(n, picture.lastMemoryHeight);
  }
  if (pixelLayout.colourCount <= 16 && int32_t(w) * h <= kWholePicturePixels) {
    c = w;
    n = h;
    if (tryWindow(planes, c, n, kKeepFree)) return true;
  }
  for (bool firstTry = true;; firstTry = false) {
    const uint32_t keep = (!firstTry && picture.firstPage) ? kKeepFreeAtStart : kKeepFree;
    if (tryWindow(planes, c, n, keep)) return true;
    if (n <= kSmallestWindow) return false;
    n -= kWindowStep;
  }
}

// Step 7: a window smaller than the picture sends the picture to the page file; without
// one the picture shrinks to the window.
int placeOnDisk(int c, int n) {
  picture.pageRect = Rect{0, 0, int16_t(c), int16_t(n)};
  picture.pageWindow = picture.pageRect;
  const int created = pageFileCreate(picture.pictureWidth, picture.pictureHeight);
  if (created == 0) return PAGE_OK;
  picture.pictureWidth = int16_t(c);
  picture.pictureHeight = int16_t(n);
  return created == PAGE_INTERRUPTED ? PAGE_INTERRUPTED : PAGE_FAILED;
}

int place(int planes) {
  const int w = picture.pageRect.w;
  const int h = picture.pageRect.h;
  if (rasterAllocate(picture.page, planes, w, h, true, true, false) == 0) return PAGE_OK;
  int c = 0;
  int n = 0;
  if (!allocateWindow(planes, c, n)) return PAGE_FAILED;
  if (c == w && n == h) return PAGE_OK;
  return placeOnDisk(c, n);
}

// Step 8, after every success.
int keepReserve() {
  if (!enoughLeft(kKeepFree)) {
    pageFileDelete();
    rasterFree(&picture.page);
    return PAGE_FAILED;
  }
  if (picture.firstPage) {
    picture.lastMemoryWidth = picture.page.bounds.w;
    picture.lastMemoryHeight = picture.page.bounds.h;
    picture.firstPage = 0;
  }
  return PAGE_OK;
}

}  // namespace

int pageAllocate(int planes) {
  rasterPlacement.reserveCheck = false;
  rasterPlacement.emsPlacement = true;
  pageFileDelete();
  picture.pageWindow = picture.pageRect;
  picture.pictureWidth = picture.pageRect.w;
  picture.pictureHeight = picture.pageRect.h;

  int result = place(planes);
  if (result == PAGE_OK) result = keepReserve();

  rasterPlacement.emsPlacement = false;
  rasterPlacement.reserveCheck = true;
  // An interrupted page file leaves a smaller picture in memory: it is in use as well.
  if (result == PAGE_OK || result == PAGE_INTERRUPTED) {
    rasterFill(picture.page, picture.backgroundColour);
    if (!picture.pageOnDisk) pageAliasRefresh();
  }
  picture.usableWidth = std::min(picture.pageWindow.w, picture.requestedWidth);
  return result;
}
