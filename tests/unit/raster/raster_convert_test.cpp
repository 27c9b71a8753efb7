// The 8-bit conversions between plane rows and pixel bytes against a bit-by-bit model, for
// every plane count a file can bring and rows that end inside a plane byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "raster/raster_remap.h"

namespace {

using Bytes = std::vector<uint8_t>;

int planeBit(const Bytes& planes, int rowBytes, int p, int pixel) {
  return (planes[size_t(p * rowBytes + pixel / 8)] >> (7 - pixel % 8)) & 1;
}

Bytes randomBytes(size_t n, std::mt19937& rng) {
  Bytes b(n);
  for (uint8_t& v : b) v = uint8_t(rng());
  return b;
}

TEST(RasterConvert, BytePixelsToPlanesMatchTheBits) {
  std::mt19937 rng(7);
  for (int rowBytes : {1, 2, 3, 7}) {
    for (int planes = 1; planes <= 8; ++planes) {
      const Bytes pixels = randomBytes(size_t(rowBytes) * 8, rng);
      Bytes planeRows(size_t(rowBytes * planes), 0xEE);
      chunkyToPlanes(pixels.data(), planeRows.data(), rowBytes, 8, planes);
      for (int p = 0; p < planes; ++p)
        for (int i = 0; i < rowBytes * 8; ++i)
          ASSERT_EQ(planeBit(planeRows, rowBytes, p, i), (pixels[size_t(i)] >> p) & 1)
              << rowBytes << " bytes, " << planes << " planes, plane " << p << ", pixel " << i;
    }
  }
}

TEST(RasterConvert, PlanesToBytePixelsMatchTheBits) {
  std::mt19937 rng(8);
  struct Case {
    int rowBytes, pixels, firstPixel;
  };
  // Whole bytes, a row ending inside a byte, and a start one byte in.
  for (const Case c : {Case{3, 24, 0}, Case{3, 21, 0}, Case{4, 19, 8}, Case{1, 5, 0}}) {
    for (int planes = 1; planes <= 8; ++planes) {
      const Bytes planeRows = randomBytes(size_t(c.rowBytes * planes), rng);
      Bytes pixels(size_t(c.pixels), 0xEE);
      planesToChunky(planeRows.data(), c.rowBytes, planes, pixels.data(), c.pixels, 8, c.firstPixel);
      for (int i = 0; i < c.pixels; ++i) {
        int expected = 0;
        for (int p = 0; p < planes; ++p) expected |= planeBit(planeRows, c.rowBytes, p, c.firstPixel + i) << p;
        ASSERT_EQ(pixels[size_t(i)], expected) << c.pixels << " pixels from " << c.firstPixel << ", "
                                               << planes << " planes, pixel " << i;
      }
    }
  }
}

}  // namespace
