// Plane rows to packed rows and back, and the mask packers.
#include <cstring>

#include "raster/raster_remap.h"

namespace {

int planeBit(const uint8_t* plane, int i) { return (plane[i >> 3] >> (7 - (i & 7))) & 1; }

int packedShift(int i, int bits) { return 8 - bits * ((i & (8 / bits - 1)) + 1); }

int packedBytes(int pixels, int bits) { return (pixels * bits + 7) >> 3; }

int pixelsPerByteOf(int bits) { return 8 / bits; }

// A mask bit for every pixel whose lowest bit equals `wanted`.
void orLowBits(const uint8_t* src, uint8_t* dst, int bytes, int bits, int wanted) {
  const int perByte = pixelsPerByteOf(bits);
  for (int i = 0; i < bytes * perByte; ++i)
    if (((src[i / perByte] >> packedShift(i, bits)) & 1) == wanted) dst[i >> 3] |= uint8_t(0x80 >> (i & 7));
}

// Bit j (MSB first) of a plane byte, spread to the lowest bit of pixel j: as packed 4-bit
// pixels (two to a byte) and as 8-bit pixels, in memory order.
struct SpreadTables {
  uint32_t four[256];
  uint64_t eight[256];
  SpreadTables() {
    for (int b = 0; b < 256; ++b) {
      four[b] = 0;
      eight[b] = 0;
      for (int j = 0; j < 8; ++j) {
        if (!((b >> (7 - j)) & 1)) continue;
        four[b] |= uint32_t(1) << (8 * (j / 2) + (j % 2 ? 0 : 4));
        eight[b] |= uint64_t(1) << (8 * j);
      }
    }
  }
};
const SpreadTables kSpread;

// Whole plane bytes into 4- or 8-bit pixels through the spread tables.
void spreadPlanes(const uint8_t* src, int bytesPerPlaneRow, int planes, uint8_t* dst, int bytes, int bits) {
  for (int i = 0; i < bytes; ++i) {
    if (bits == 4) {
      uint32_t out = 0;
      for (int p = 0; p < planes; ++p) out |= kSpread.four[src[p * bytesPerPlaneRow + i]] << p;
      for (int k = 0; k < 4; ++k) dst[4 * i + k] = uint8_t(out >> (8 * k));
    } else {
      uint64_t out = 0;
      for (int p = 0; p < planes; ++p) out |= kSpread.eight[src[p * bytesPerPlaneRow + i]] << p;
      for (int k = 0; k < 8; ++k) dst[8 * i + k] = uint8_t(out >> (8 * k));
    }
  }
}

}  // namespace

void planesToChunky(const uint8_t* src, int bytesPerPlaneRow, int planes, uint8_t* dst, int pixels, int bitsPerPixel,
                    int firstPixel) {
  std::memset(dst, 0, size_t(packedBytes(pixels, bitsPerPixel)));
  if ((bitsPerPixel == 4 || bitsPerPixel == 8) && (firstPixel & 7) == 0) {
    const int whole = pixels >> 3;
    spreadPlanes(src + (firstPixel >> 3), bytesPerPlaneRow, planes, dst, whole, bitsPerPixel);
    src += whole;
    dst += whole * bitsPerPixel;
    pixels &= 7;
  }
  for (int p = 0; p < planes; ++p) {
    const uint8_t* plane = src + p * bytesPerPlaneRow;
    for (int i = 0; i < pixels; ++i) {
      if (!planeBit(plane, firstPixel + i)) continue;
      const int at = i / pixelsPerByteOf(bitsPerPixel);
      dst[at] = uint8_t(dst[at] | (1 << (packedShift(i, bitsPerPixel) + p)));
    }
  }
}

void chunkyToPlanes(const uint8_t* src, uint8_t* dst, int planeRowBytes, int bitsPerPixel, int planes) {
  std::memset(dst, 0, size_t(planeRowBytes) * size_t(planes));
  if (bitsPerPixel == 4) {
    // Two pixels a byte: bit p of each, four source bytes to a plane byte.
    for (int p = 0; p < planes; ++p)
      for (int i = 0; i < planeRowBytes; ++i) {
        const uint8_t* v = src + 4 * i;
        int out = 0;
        for (int k = 0; k < 4; ++k) out = (out << 2) | (((v[k] >> (4 + p)) & 1) << 1) | ((v[k] >> p) & 1);
        dst[p * planeRowBytes + i] = uint8_t(out);
      }
    return;
  }
  const int pixels = planeRowBytes * 8;
  const int perByte = pixelsPerByteOf(bitsPerPixel);
  for (int i = 0; i < pixels; ++i) {
    const int value = src[i / perByte] >> packedShift(i, bitsPerPixel);
    for (int p = 0; p < planes; ++p)
      if ((value >> p) & 1) dst[p * planeRowBytes + (i >> 3)] |= uint8_t(0x80 >> (i & 7));
  }
}

void chunkyLowBitToMask(const uint8_t* src, uint8_t* dst, int bytes, int bitsPerPixel) {
  std::memset(dst, 0, size_t((bytes * pixelsPerByteOf(bitsPerPixel) + 7) >> 3));
  orLowBits(src, dst, bytes, bitsPerPixel, 1);
}

void chunkyLowBitClearToMask(const uint8_t* src, uint8_t* dst, int bytes, int bitsPerPixel) {
  orLowBits(src, dst, bytes, bitsPerPixel, 0);
}

void expandBitsToPairs(const uint8_t* src, uint8_t* dst, int bytes) {
  static constexpr uint8_t kPairs[16] = {0, 3, 12, 15, 48, 51, 60, 63, 192, 195, 204, 207, 240, 243, 252, 255};
  for (int i = 0; i < bytes; ++i) {
    dst[2 * i] = kPairs[src[i] >> 4];
    dst[2 * i + 1] = kPairs[src[i] & 15];
  }
}
