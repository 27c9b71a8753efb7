#include "page/page_document.h"

#include <algorithm>
#include <cstring>

#include "page/page_file.h"
#include "page/page_window.h"
#include "page/spare_page.h"
#include "raster/raster_address.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"
#include "raster/raster_masks.h"

PictureDocument picture;
PageHooks pageHooks;

namespace {

int fillPageFile(int colour) { return picture.pageOnDisk ? pageFileFill(colour) : PAGE_FILE_OK; }

}  // namespace

void pageDocumentReset() {
  picture = PictureDocument{};
  sparePage = SparePage{};
  picture.firstPage = 1;
  // A first stroke shows: the foreground differs from the background.
  picture.foregroundColour = 1;
  std::strcpy(picture.pictureName, kDefaultPictureName);
  rasterAdapterHooks.page = &picture.page;
  rasterAdapterHooks.pageAlias = &picture.pageAlias;
  rasterAdapterHooks.pageAliasRow = pageRowToWindow;
  rasterAdapterHooks.pageFileFill = fillPageFile;
  const uint8_t drive = pageFile.drive;
  pageFile = PageFileState{};
  pageFile.drive = drive;
  // In the 8-bit layout the page's masks are one bit a pixel (its alias's too: same memory).
  maskFormPage = &picture.page;
}

void pageSetScreen(int width, int height, bool byteWidth) {
  picture.screenRect = Rect{0, 0, int16_t(width), int16_t(height)};
  picture.pageWidthUnit = byteWidth ? pixelLayout.pixelsPerByte : pixelLayout.pixelsPerWord;
  picture.pageWidthMask = uint16_t(picture.pageWidthUnit - 1);
}

void markChanged() {
  picture.changed = 1;
  picture.windowDirty = 1;
}

void clearChanged() {
  picture.changed = 0;
  picture.windowDirty = 0;
}

void pageClear(bool alsoFile) {
  rasterFill(picture.page, picture.backgroundColour, alsoFile && picture.pageOnDisk);
}

void pageRelease() {
  pageFileDelete();
  rasterFree(&picture.page);
  // The alias described the freed memory; it must not outlive it.
  rasterClear(picture.pageAlias);
}

void pageAliasRefresh() {
  picture.pageAlias = picture.page;
  if (picture.pageOnDisk) picture.pageAlias.bounds.h = picture.pictureHeight;
}

namespace {

// The scroll position that keeps a page at least as wide (tall) as the screen on screen.
int visibleOrigin(int scroll, int pageSize, int screenSize) {
  return pageSize >= screenSize ? std::clamp(scroll, 0, pageSize - screenSize) : 0;
}

// A picture in the page file: the window moves to hold the screenful at the view's
// picture place, as a page in memory holds it, and (x, y) becomes its place in the window.
void windowOverScreenful(int* x, int* y) {
  const Rect& s = picture.screenRect;
  const Rect& w = picture.pageWindow;
  const int px = visibleOrigin(*x + w.x, picture.pictureWidth, s.w);
  const int py = visibleOrigin(*y + w.y, picture.pictureHeight, s.h);
  const int word = pixelLayout.pixelsPerWord;
  const int wx = std::min(px, std::max(0, picture.pictureWidth - w.w)) / word * word;
  const int wy = std::min(py, std::max(0, picture.pictureHeight - w.h));
  pageFileWindowMove(wx, wy);
  *x = px - wx;
  *y = py - wy;
}

}  // namespace

void showPageOnScreen() {
  Raster* screen = picture.screen;
  if (!screen || !rasterHasMemory(picture.page)) return;
  // The scroll of the working surface, in the page raster.
  int scrollX = 0;
  int scrollY = 0;
  if (pageHooks.viewScroll) pageHooks.viewScroll(&scrollX, &scrollY);
  const Rect& s = picture.screenRect;
  const Rect& p = picture.pageRect;
  int x0 = scrollX;
  int y0 = scrollY;
  if (picture.pageOnDisk) {
    windowOverScreenful(&x0, &y0);
  } else {
    x0 = visibleOrigin(x0, p.w, s.w);
    y0 = visibleOrigin(y0, p.h, s.h);
  }
  if (p.h < s.h) {
    if (pageHooks.pointerHide) pageHooks.pointerHide();
    rasterFill(*screen, picture.backgroundColour);
    if (pageHooks.pointerShow) pageHooks.pointerShow();
  }
  rasterCopy(picture.page, x0, y0, *screen, 0, 0, std::min<int>(s.w, p.w - x0), std::min<int>(s.h, p.h - y0));
}

void takeScreenIntoPage() {
  Raster* screen = picture.screen;
  rasterFill(picture.page, picture.backgroundColour);
  if (screen) {
    const Rect& s = picture.screenRect;
    const Rect& p = picture.pageRect;
    rasterCopy(*screen, 0, 0, picture.page, 0, 0, std::min(s.w, p.w), std::min(s.h, p.h));
  }
  markChanged();
}

int pageSetSize(int width, int height, int planes, bool keepContent) {
  Raster& page = picture.page;
  const bool holdsMemory = rasterHasMemory(page);
  if (holdsMemory && width == picture.requestedWidth && height == picture.pictureHeight &&
      planes == page.planeCount) {
    return PAGE_OK;
  }
  keepContent = keepContent && holdsMemory;
  if (keepContent) {
    if (pageHooks.endToolFeedback) pageHooks.endToolFeedback();
    showPageOnScreen();
  }
  // A spare is the page's size: it goes with the old size.
  spareFree();
  rasterFree(&page);

  picture.requestedWidth = int16_t(std::max(width, 1));
  const int unit = picture.pageWidthUnit ? picture.pageWidthUnit : 1;
  const int wide = std::max<int>(picture.requestedWidth, picture.screenRect.w);
  const int rasterWidth = (wide + unit - 1) / unit * unit;
  picture.pageRect = Rect{0, 0, int16_t(rasterWidth), int16_t(std::max(height, 1))};

  int result = pageAllocate(planes);
  if (result == PAGE_FAILED) {
    picture.pageRect = picture.screenRect;
    if (pageAllocate(planes) != PAGE_OK) return PAGE_NONE;
    result = PAGE_SCREEN_SIZED;
  }
  if (pageHooks.sizeChanged) pageHooks.sizeChanged();
  if (keepContent) {
    takeScreenIntoPage();
    if (pageHooks.infoRefresh) pageHooks.infoRefresh();
  }
  return result;
}
