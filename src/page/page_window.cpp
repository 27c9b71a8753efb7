/*
 * Brings the rows and columns that callers ask for into the page raster by loading another window
 * of the page file into the same memory. Requests outside the window end in pageFileWindowMove,
 * which writes a changed window back, places the new one and reads it. Whole-picture work reshapes
 * that memory to another row length until pageNormalMode restores it. Pixels must go out before
 * picture.pageWindow or the row length changes, because pageFileTransfer locates them by both.
 */
#include "page/page_window.h"

#include <algorithm>

#include "page/page_document.h"
#include "page/page_file.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"

namespace {

void (*watchers[kWindowWatchers])(int dx, int dy) = {};

// The window now at `window` instead of where it was.
void windowPlaced(const Rect& window) {
  const int dx = window.x - picture.pageWindow.x, dy = window.y - picture.pageWindow.y;
  picture.pageWindow = window;
  if (dx == 0 && dy == 0) return;
  for (auto* moved : watchers) {
    if (moved) moved(dx, dy);
  }
}

// The page memory in blocks of the shape it was allocated with: every plane has `blocks`
// blocks of fullBytes, the last one lastBytes.
struct MemoryShape {
  int blocks;
  uint32_t fullBytes;
  uint32_t lastBytes;
};

MemoryShape memoryShape(const SavedWindow& s) {
  const int rows = s.rowsPerBlock;
  // Rounded up, so the last block may be shorter: 200 rows at 150 per block give 2 blocks, the
  // last with 50 rows.
  const int blocks = (s.window.h + rows - 1) / rows;
  return MemoryShape{blocks, uint32_t(rows) * s.rowBytes, uint32_t(s.window.h - (blocks - 1) * rows) * s.rowBytes};
}

// Rows of `bytes` bytes the memory holds with whole rows in every block; rowsPerBlock is
// the same for every block, as mapRow counts.
int rowsHeld(const MemoryShape& m, uint32_t bytes, int& rowsPerBlock) {
  if (m.blocks == 1) return rowsPerBlock = int(m.lastBytes / bytes);
  rowsPerBlock = int(m.fullBytes / bytes);
  return (m.blocks - 1) * rowsPerBlock + int(m.lastBytes / bytes);
}

// Window columns start on whole words, so that file rows and memory rows line up.
int wordColumn(int x) { return std::max(0, x & ~(pixelLayout.pixelsPerWord - 1)); }

void saveShapeOnce() {
  // A second reshape before the restore keeps the first saved shape, from which memoryShape works
  // out the block sizes.
  if (pageFile.reshaped) return;
  const Raster& page = picture.page;
  pageFile.savedWindow = SavedWindow{picture.pageWindow, page.rowBytes, page.rowsPerBlock};
}

// The page memory takes a new shape and is loaded as the window `window`.
void takeShape(const Rect& window, int rowBytesOfRow, int rowsPerBlock) {
  Raster& page = picture.page;
  page.rowBytes = uint16_t(rowBytesOfRow);
  page.bounds = Rect{0, 0, window.w, window.h};
  page.rowsPerBlock = uint16_t(rowsPerBlock);
  rasterReset(page);
  windowPlaced(window);
  pageFileTransfer(window, false);
  pageAliasRefresh();
}

}  // namespace

void pageWindowWatch(void (*moved)(int dx, int dy)) {
  for (auto*& slot : watchers) {
    // Slots fill from the front and are not emptied here, so a watcher already entered is met
    // before a free slot. With all slots taken the call changes nothing.
    if (slot == moved) return;
    if (slot) continue;
    slot = moved;
    return;
  }
}

void pageFileWriteBack() {
  if (!picture.pageOnDisk || !(picture.windowDirty || pageFile.forceWriteBack)) return;
  pageFileTransfer(picture.pageWindow, true);
  // forceWriteBack stays set, so during a load the windows that follow are written too.
  picture.windowDirty = 0;
}

void pageFileWindowMove(int x, int y) {
  if (!picture.pageOnDisk) return;
  const Rect& window = picture.pageWindow;
  pageFile.nextWindow = Rect{int16_t(x), int16_t(y), window.w, window.h};
  pageFileWriteBack();
  windowPlaced(pageFile.nextWindow);
  pageFileTransfer(picture.pageWindow, false);
}

int pageFileRowInWindow(int y, bool atTop, bool force) {
  if (!picture.pageOnDisk) return y;
  const Rect& window = picture.pageWindow;
  const bool inside = window.y <= y && y < window.y + window.h;
  if (inside && !atTop && !force) return y - window.y;
  pageFile.movingWindow = 1;
  // With a window of 50 rows at row 100, row 90 gives top 41 and page row 49, and row 150 gives
  // top 150 and page row 0. In a picture of 180 rows the clamp lowers that 150 to 130, and row 150
  // becomes page row 20.
  int top = window.y;
  if (atTop || y >= window.y + window.h) top = y;
  else if (y < window.y) top = std::max(0, y - window.h + 1);
  top = std::clamp(top, 0, picture.pictureHeight - window.h);
  pageFileWindowMove(window.x, top);
  pageFile.movingWindow = 0;
  return y - top;
}

int pageRowToWindow(int y) { return pageFileRowInWindow(y, false, false); }

int pageRowToWindowTop(int y) { return pageFileRowInWindow(y, true, false); }

void pageFileColumnInWindow(int x) {
  if (!picture.pageOnDisk) return;
  const Rect& window = picture.pageWindow;
  if (x >= window.x && x < window.x + window.w) return;
  pageFileWindowMove(wordColumn(std::min(x, picture.pictureWidth - window.w)), window.y);
}

void pageFileReshapeFullWidth() {
  if (!picture.pageOnDisk || picture.pageWindow.w >= picture.pictureWidth) return;
  saveShapeOnce();
  const int bytes = rowBytes(picture.pictureWidth);
  int rowsPerBlock = 0;
  const int rows = std::min<int>(rowsHeld(memoryShape(pageFile.savedWindow), bytes, rowsPerBlock), picture.pictureHeight);
  if (rows <= 0) return;
  pageFileWriteBack();
  takeShape(Rect{0, 0, picture.pictureWidth, int16_t(rows)}, bytes, rowsPerBlock);
  pageFile.reshaped = 1;
}

void pageFileReshapeFullHeight() {
  if (!picture.pageOnDisk || picture.pageWindow.h >= picture.pictureHeight) return;
  saveShapeOnce();
  const MemoryShape m = memoryShape(pageFile.savedWindow);
  const uint32_t total = uint32_t(m.blocks - 1) * m.fullBytes + m.lastBytes;
  const int unit = pixelLayout.pixelsPerWord;
  const int widthBytes = int(total / uint32_t(picture.pictureHeight)) & ~1;
  int width = std::min<int>(widthBytes * pixelLayout.pixelsPerByte, picture.pictureWidth) / unit * unit;
  // A row cannot straddle two blocks, so the width from the total may be too wide. Blocks of 65000
  // and 15000 bytes and 1000 rows suggest 80 bytes a row, but hold only 812 + 187 = 999 such rows;
  // one 2-byte word less gives 833 + 192 = 1025.
  int rowsPerBlock = 0;
  while (width > 0 && rowsHeld(m, rowBytes(width), rowsPerBlock) < picture.pictureHeight) width -= unit;
  if (width <= 0) return;
  pageFileWriteBack();
  const int x = wordColumn(std::min(picture.pageWindow.x, int16_t(picture.pictureWidth - width)));
  takeShape(Rect{int16_t(x), 0, int16_t(width), picture.pictureHeight}, rowBytes(width), rowsPerBlock);
  pageFile.reshaped = 1;
}

void pageFileRestoreShape() {
  if (picture.pageOnDisk) {
    pageFileWriteBack();
    if (pageFile.reshaped) {
      const SavedWindow& s = pageFile.savedWindow;
      takeShape(Rect{s.window.x, 0, s.window.w, s.window.h}, s.rowBytes, s.rowsPerBlock);
      pageFile.reshaped = 0;
    }
  }
  // Cleared only after the write-back above, which needs it to save the last window a load filled.
  pageFile.forceWriteBack = 0;
}

uint16_t pageGetPixel(int x, int y) {
  pageFileColumnInWindow(x);
  const int row = pageRowToWindow(y);
  const int column = picture.pageOnDisk ? x - picture.pageWindow.x : x;
  return getPixel(picture.page, column, row);
}

Raster& pageLoadMode() {
  pageFileReshapeFullWidth();
  // The reader stores pixels without setting windowDirty, so the write-back is forced; without a
  // page file this stays 0.
  pageFile.forceWriteBack = picture.pageOnDisk;
  pageAliasRefresh();
  return picture.pageAlias;
}

Raster& pageSaveMode() {
  pageFileReshapeFullWidth();
  pageAliasRefresh();
  return picture.pageAlias;
}

void pageNormalMode() {
  pageFileRestoreShape();
  pageAliasRefresh();
}
