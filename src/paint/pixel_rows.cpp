/*
 * Converts rectangles of pixels between a raster's planes and a plain buffer with one byte per
 * pixel. For each plane, every row is opened as a far span covering just the bytes needed, and the
 * plane's bits are merged into or taken from the buffer at a shift of plane number times bits per
 * pixel. Coordinates are not clipped, so the caller must pass a rectangle inside the raster.
 */
#include "paint/pixel_rows.h"

#include <cstring>

#include "raster/far_span.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"

namespace {

// The bytes of one plane row that hold pixels x .. x + w - 1, and where pixel x sits.
struct RowBytes {
  int first;  // byte of pixel x
  int count;
  int skip;   // pixels before x in the first byte
};

RowBytes rowBytesOf(int x, int w) {
  const int shift = pixelLayout.log2PixelsPerByte;
  // With four pixels per byte, x = 5 and w = 6 give first = 1, count = 2 and skip = 1.
  const int first = x >> shift;
  return {first, ((x + w - 1) >> shift) - first + 1, x - (first << shift)};
}

// The leftmost pixel sits in the highest bits: at 2 bits per pixel, pixel 1 of a byte has shift 8
// - 2 * 2 = 4.
int pixelShiftIn(int i) { return 8 - pixelLayout.bitsPerPixel * ((i & (pixelLayout.pixelsPerByte - 1)) + 1); }

void readPlaneRow(const uint8_t* row, int skip, int w, int planeShift, uint8_t* out) {
  const int bits = pixelLayout.bitsPerPixel;
  if (bits == 8) {
    std::memcpy(out, row + skip, size_t(w));
    return;
  }
  const unsigned pixel = (1u << bits) - 1;
  const int log2PerByte = pixelLayout.log2PixelsPerByte;
  for (int i = 0; i < w; ++i) {
    const int k = skip + i;
    out[i] = uint8_t(out[i] | (((row[k >> log2PerByte] >> pixelShiftIn(k)) & pixel) << planeShift));
  }
}

void writePlaneRow(uint8_t* row, int skip, int w, int planeShift, const uint8_t* in, const uint8_t* bits) {
  const int bitsPerPixel = pixelLayout.bitsPerPixel;
  const int log2PerByte = pixelLayout.log2PixelsPerByte;
  const unsigned pixel = (1u << bitsPerPixel) - 1;
  for (int i = 0; i < w; ++i) {
    if (bits && !bitSet(bits, i)) continue;
    const int k = skip + i;
    if (bitsPerPixel == 8) {
      row[k] = in[i];
      continue;
    }
    const int shift = pixelShiftIn(k);
    uint8_t& b = row[k >> log2PerByte];
    const unsigned value = (unsigned(in[i]) >> planeShift) & pixel;
    // Only this pixel's bits are replaced; its neighbours in the byte, and pixels the mask leaves
    // out, keep their values.
    b = uint8_t((b & ~(pixel << shift)) | (value << shift));
  }
}

}  // namespace

void readPixelBlock(Raster& r, int x, int y, int w, int h, uint8_t* out, int stride) {
  if (w <= 0 || h <= 0) return;
  // The planes are OR-ed into the buffer one after another, so it must start at zero; bytes
  // between w and stride are left alone.
  for (int k = 0; k < h; ++k) std::memset(out + k * stride, 0, size_t(w));
  const RowBytes s = rowBytesOf(x, w);
  FarSpan span;
  for (int p = 0; p < r.planeCount; ++p) {
    selectPlane(r, p);
    for (int k = 0; k < h; ++k) {
      const uint16_t off = rowOffset(r, y + k);
      const uint8_t* row = farSpanOpen(span, r.planeSeg[p], uint16_t(off + s.first), uint32_t(s.count));
      readPlaneRow(row, s.skip, w, p * pixelLayout.bitsPerPixel, out + k * stride);
    }
  }
}

void writePixelBlock(Raster& r, int x, int y, int w, int h, const uint8_t* in, int stride, const uint8_t* bits,
                     int bitStride) {
  if (w <= 0 || h <= 0) return;
  const RowBytes s = rowBytesOf(x, w);
  FarSpan span;
  for (int p = r.planeCount - 1; p >= 0; --p) {
    selectPlane(r, p);
    for (int k = 0; k < h; ++k) {
      const uint16_t off = rowOffset(r, y + k);
      uint8_t* row = farSpanOpen(span, r.planeSeg[p], uint16_t(off + s.first), uint32_t(s.count));
      writePlaneRow(row, s.skip, w, p * pixelLayout.bitsPerPixel, in + k * stride, bits ? bits + k * bitStride : nullptr);
      // The one span is reused for each row, so a changed row is written back before the next is
      // opened.
      farSpanWrite(span);
    }
  }
}
