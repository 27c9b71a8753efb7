/*
 * Overwrites masked-out pixels of a newly copied brush image with the transparent colour, row by
 * row through memory buffers. pickUp calls it before rebuildBrushMask, so the mask is built from
 * the result.
 */
#include "brush/pick_up_protect.h"

#include <cstddef>
#include <vector>

#include "paint/fixed_background.h"
#include "paint/masked_blit.h"
#include "paint/pixel_rows.h"
#include "paint/stencil.h"
#include "paint/surface.h"

void pickUpLeaveOut(Raster& image, const Rect& r, uint8_t transparent) {
  const bool unpainted = foregroundMasksActive(), protectedOnes = stencilActive();
  if (!unpainted && !protectedOnes) return;
  const size_t w = size_t(r.w);
  // painted starts as all ones, so without a foreground mask it rejects nothing.
  std::vector<uint8_t> pixels(w), painted(w, 1), bits(size_t(bitBytes(r.w) + 1), 0);
  for (int k = 0; k < r.h; ++k) {
    if (unpainted) readPixels(backgroundState.foregroundMask, r.x, r.y + k, r.w, painted.data());
    // Subtracting the offsets gives page coordinates: r.x 20 with offsetX 16 reads column 4.
    const bool stencilRow = protectedOnes && maskRowBits(stencilState.stencil, r.x - surface.offsetX,
                                                         r.y + k - surface.offsetY, r.w, bits.data());
    readPixels(image, 0, k, r.w, pixels.data());
    for (size_t i = 0; i < w; ++i) {
      if (!painted[i] || (stencilRow && bitSet(bits.data(), int(i)))) pixels[i] = transparent;
    }
    writePixels(image, 0, k, r.w, pixels.data(), nullptr);
  }
}
