#include "unit/paint/paint_test_support.h"

#include "paint/masked_blit.h"

namespace painttest {

std::string shapeArt(Raster& shape) {
  std::string out;
  std::vector<uint8_t> bits(size_t(shape.bounds.w / 8 + 2));
  for (int y = 0; y < shape.bounds.h; ++y) {
    maskRowBits(shape, 0, y, shape.bounds.w, bits.data());
    for (int x = 0; x < shape.bounds.w; ++x) out += (bits[size_t(x >> 3)] >> (7 - (x & 7))) & 1 ? '#' : '.';
    out += '\n';
  }
  return out;
}

}  // namespace painttest
