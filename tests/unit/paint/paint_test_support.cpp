/*
 * Turns shape masks into text that tests can compare, and builds a custom brush straight from a
 * colour function, leaving it current with its stamp and line routine chosen.
 */
#include "unit/paint/paint_test_support.h"

#include "paint/brush_shapes.h"
#include "paint/line_routines.h"
#include "paint/masked_blit.h"
#include "paint/stamp.h"

namespace painttest {

std::string shapeArt(Raster& shape) {
  std::string out;
  std::vector<uint8_t> bits(size_t(shape.bounds.w / 8 + 2));
  for (int y = 0; y < shape.bounds.h; ++y) {
    maskRowBits(shape, 0, y, shape.bounds.w, bits.data());
    // The leftmost pixel is a byte's top bit: x = 10 is byte 1, shifted by 5.
    for (int x = 0; x < shape.bounds.w; ++x) out += (bits[size_t(x >> 3)] >> (7 - (x & 7))) & 1 ? '#' : '.';
    out += '\n';
  }
  return out;
}

void makeCustomBrush(int w, int h, int (*colour)(int x, int y), int transparent) {
  Brush& b = brushes.custom;
  ASSERT_EQ(rasterAlloc(b.image, pixelLayout.planeCount, w, h), 0);
  // The brush keeps a pointer to the mask, so the mask must outlive this call.
  static Raster mask;
  ASSERT_EQ(rasterAllocMask(mask, 1, w, h), 0);
  rasterZero(mask);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      setPixel(b.image, x, y, colour(x, y));
      if (colour(x, y) != transparent) maskSpan(mask, x, x, y);
    }
  b.mask = &mask;
  b.colourless = false;
  b.transparentColour = uint8_t(transparent);
  b.handleX = int16_t(w / 2);
  b.handleY = int16_t(h / 2);
  brushes.current = &b;
  brushes.built = kCustomBrush;
  chooseStamp();
  chooseLineRoutine();
}

}  // namespace painttest
