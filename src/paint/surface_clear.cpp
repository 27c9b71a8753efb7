// What a pending clear puts into the page at commit when a stencil or a fixed background
// takes part: protected pixels keep their colour, and a clear to the fixed background
// brings the snapshot back and forgets what was painted.
#include <algorithm>
#include <cstdint>

#include "page/page_document.h"
#include "paint/fixed_background.h"
#include "paint/masked_blit.h"
#include "paint/pixel_rows.h"
#include "paint/stencil.h"
#include "paint/surface_clear.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"

namespace {

constexpr int kMaxRow = 32768;
uint8_t pixels[kMaxRow];
uint8_t bits[kMaxRow / 8 + 8];

// The row's pixels outside the stencil, as write bits; false when nothing is protected.
bool unprotected(int y, int w) {
  if (!stencilActive() || !maskRowBits(stencilState.stencil, 0, y, w, bits)) return false;
  for (int i = 0; i < bitBytes(w); ++i) bits[i] = uint8_t(~bits[i]);
  return true;
}

void forgetPainted() {
  Raster& mask = backgroundState.committedForegroundMask;
  if (rasterHasMemory(mask)) rasterFill(mask, 0);
}

}  // namespace

bool clearUnderStencil(uint16_t colour) {
  Raster& page = picture.page;
  const int w = page.bounds.w;
  if (!stencilActive() || w > kMaxRow) return false;
  std::fill(pixels, pixels + w, uint8_t(colour));
  for (int y = 0; y < page.bounds.h; ++y) {
    if (unprotected(y, w)) writePixels(page, 0, y, w, pixels, bits);
  }
  return true;
}

void clearToBackground() {
  Raster& page = picture.page;
  Raster& background = backgroundState.backgroundRaster;
  const int w = page.bounds.w;
  if (!stencilActive() || w > kMaxRow) {
    rasterCopy(background, 0, 0, page, 0, 0, w, page.bounds.h);
    forgetPainted();
    return;
  }
  Raster& mask = backgroundState.committedForegroundMask;
  for (int y = 0; y < page.bounds.h; ++y) {
    if (!unprotected(y, w)) continue;
    readPixels(background, 0, y, w, pixels);
    writePixels(page, 0, y, w, pixels, bits);
    if (!rasterHasMemory(mask)) continue;
    std::fill(pixels, pixels + w, uint8_t(0));
    writePixels(mask, 0, y, w, pixels, bits);
  }
}
