// Plane rows to packed rows and back, and the mask packers.
#include <algorithm>
#include <bit>
#include <cstring>

#include "raster/raster_remap.h"

namespace {

int planeBit(const uint8_t* plane, int i) { return (plane[i >> 3] >> (7 - (i & 7))) & 1; }

int packedShift(int i, int bits) { return 8 - bits * ((i & (8 / bits - 1)) + 1); }

int packedBytes(int pixels, int bits) { return (pixels * bits + 7) >> 3; }

int pixelsPerByteOf(int bits) { return 8 / bits; }

// Byte pixels eight at a time: their lowest bits gathered into one mask byte.
void orLowBitsOfBytes(const uint8_t* src, uint8_t* dst, int bytes, int wanted) {
  const uint8_t flip = wanted ? 0 : 0xFF;
  int i = 0;
  for (; i + 8 <= bytes; i += 8) {
    uint8_t b = 0;
    for (int k = 0; k < 8; ++k) b = uint8_t(b << 1 | (src[i + k] & 1));
    dst[i >> 3] |= uint8_t(b ^ flip);
  }
  for (; i < bytes; ++i)
    if ((src[i] & 1) == wanted) dst[i >> 3] |= uint8_t(0x80 >> (i & 7));
}

// A mask bit for every pixel whose lowest bit equals `wanted`.
void orLowBits(const uint8_t* src, uint8_t* dst, int bytes, int bits, int wanted) {
  if (bits == 8) {
    orLowBitsOfBytes(src, dst, bytes, wanted);
    return;
  }
  const int perByte = pixelsPerByteOf(bits);
  for (int i = 0; i < bytes * perByte; ++i)
    if (((src[i / perByte] >> packedShift(i, bits)) & 1) == wanted) dst[i >> 3] |= uint8_t(0x80 >> (i & 7));
}

// Bit j (MSB first) of a plane byte, spread to the lowest bit of pixel j as packed 4-bit
// pixels (two to a byte), in memory order.
struct SpreadTable {
  uint32_t four[256];
  SpreadTable() {
    for (int b = 0; b < 256; ++b) {
      four[b] = 0;
      for (int j = 0; j < 8; ++j)
        if ((b >> (7 - j)) & 1) four[b] |= uint32_t(1) << (8 * (j / 2) + (j % 2 ? 0 : 4));
    }
  }
};
const SpreadTable kSpread;

// The 8 x 8 bit matrix whose row r is byte r of x and whose column c is bit c, transposed.
uint64_t transposeBits(uint64_t x) {
  uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
  x ^= t ^ (t << 7);
  t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
  x ^= t ^ (t << 14);
  t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
  return x ^ t ^ (t << 28);
}

// Eight bytes as one number, the first byte the most significant.
uint64_t loadBigEndian(const uint8_t* b) {
  uint64_t x;
  std::memcpy(&x, b, sizeof x);
  return std::endian::native == std::endian::little ? __builtin_bswap64(x) : x;
}

void storeBigEndian(uint8_t* b, uint64_t x) {
  if (std::endian::native == std::endian::little) x = __builtin_bswap64(x);
  std::memcpy(b, &x, sizeof x);
}

// Byte i of eight plane rows n bytes apart, plane p's as byte p.
uint64_t gatherPlanes(const uint8_t* s, int n) {
  return uint64_t(s[0]) | uint64_t(s[n]) << 8 | uint64_t(s[2 * n]) << 16 | uint64_t(s[3 * n]) << 24 |
         uint64_t(s[4 * n]) << 32 | uint64_t(s[5 * n]) << 40 | uint64_t(s[6 * n]) << 48 |
         uint64_t(s[7 * n]) << 56;
}

// The inverse: byte p of x to plane row p.
void scatterPlanes(uint8_t* d, int n, uint64_t x) {
  d[0] = uint8_t(x);
  d[n] = uint8_t(x >> 8);
  d[2 * n] = uint8_t(x >> 16);
  d[3 * n] = uint8_t(x >> 24);
  d[4 * n] = uint8_t(x >> 32);
  d[5 * n] = uint8_t(x >> 40);
  d[6 * n] = uint8_t(x >> 48);
  d[7 * n] = uint8_t(x >> 56);
}

// Whole plane bytes into 8-bit pixels eight at a time: with plane p's byte as byte p, the
// transpose leaves pixel 7 - j in byte j.
void spreadToBytes(const uint8_t* src, int bytesPerPlaneRow, int planes, uint8_t* dst, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    uint64_t x = 0;
    if (planes >= 8) {
      x = gatherPlanes(src + i, bytesPerPlaneRow);
    } else {
      for (int p = 0; p < planes; ++p) x |= uint64_t(src[p * bytesPerPlaneRow + i]) << (8 * p);
    }
    storeBigEndian(dst + 8 * i, transposeBits(x));
  }
}

// Whole plane bytes into 4-bit pixels through the spread table.
void spreadToNibbles(const uint8_t* src, int bytesPerPlaneRow, int planes, uint8_t* dst, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    uint32_t out = 0;
    for (int p = 0; p < planes; ++p) out |= kSpread.four[src[p * bytesPerPlaneRow + i]] << p;
    for (int k = 0; k < 4; ++k) dst[4 * i + k] = uint8_t(out >> (8 * k));
  }
}

// 8-bit pixels eight at a time: loaded with the first pixel as the top byte, the transpose
// leaves bit p of every pixel in byte p, the first pixel's in bit 7.
void splitBytePixels(const uint8_t* src, uint8_t* dst, int planeRowBytes, int planes) {
  for (int i = 0; i < planeRowBytes; ++i) {
    const uint64_t x = transposeBits(loadBigEndian(src + 8 * i));
    if (planes >= 8) {
      scatterPlanes(dst + i, planeRowBytes, x);
      continue;
    }
    for (int p = 0; p < planes; ++p) dst[p * planeRowBytes + i] = uint8_t(x >> (8 * p));
  }
}

}  // namespace

void planesToChunky(const uint8_t* src, int bytesPerPlaneRow, int planes, uint8_t* dst, int pixels, int bitsPerPixel,
                    int firstPixel) {
  std::memset(dst, 0, size_t(packedBytes(pixels, bitsPerPixel)));
  if ((bitsPerPixel == 4 || bitsPerPixel == 8) && (firstPixel & 7) == 0) {
    const int whole = pixels >> 3;
    if (bitsPerPixel == 4)
      spreadToNibbles(src + (firstPixel >> 3), bytesPerPlaneRow, planes, dst, whole);
    else
      spreadToBytes(src + (firstPixel >> 3), bytesPerPlaneRow, std::min(planes, 8), dst, whole);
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
  if (bitsPerPixel == 8) {
    // A byte's bits beyond the eighth plane are 0: those planes stay cleared.
    splitBytePixels(src, dst, planeRowBytes, std::min(planes, 8));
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
