#include "page/page_print.h"

#include <algorithm>

#include "page/page_document.h"
#include "page/page_window.h"
#include "raster/pixel_layout.h"

namespace {

int wordsDown(int x) { return x & ~(pixelLayout.pixelsPerWord - 1); }
int wordsUp(int x) { return wordsDown(x + pixelLayout.pixelsPerWord - 1); }

// The window's left edge that holds column x: x itself going right, the window that ends
// at x going left; on whole words, inside the picture.
void columnInWindow(int x) {
  const Rect& window = picture.pageWindow;
  if (x >= window.x && x < window.x + window.w) return;
  int left = x < window.x ? wordsUp(x - window.w + 1) : x;
  left = std::min(left, picture.pictureWidth - window.w);
  pageFileWindowMove(wordsDown(std::max(left, 0)), window.y);
}

}  // namespace

void pagePrintMode(bool columns) {
  if (!picture.pageOnDisk) return;
  if (columns) pageFileReshapeFullHeight();
  else pageFileReshapeFullWidth();
}

uint16_t pagePrintPixel(int x, int y) {
  if (picture.pageOnDisk) columnInWindow(x);
  return pageGetPixel(x, y);
}

void pagePrintModeEnd() { pageNormalMode(); }
