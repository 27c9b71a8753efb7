#include "files/body_rows.h"

#include <algorithm>
#include <cstring>

#include "files/byterun1.h"
#include "files/iff_reader.h"
#include "files/iff_writer.h"
#include "raster/far_span.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"
#include "raster/scratch.h"

namespace {
constexpr int kReadBufferBytes = 5120;
constexpr int kOutputBufferBytes = 4096;

uint8_t readBuffer[kReadBufferBytes];
uint8_t outputBuffer[kOutputBufferBytes];

uint32_t linear(FarPtr p) { return linearOf(p.seg, p.off); }

// Moves the unread bytes to the front and tops the buffer up from the chunk.
IffResult refill(BodySource& s) {
  const int worst = packedRowLimit(s.rowBytes);
  if (s.avail >= worst) return iff::Ok;
  std::memmove(readBuffer + s.start, readBuffer + s.cursor, size_t(s.avail));
  s.cursor = s.start;
  const int space = kReadBufferBytes - s.start - s.avail;
  const int32_t left = s.group->chunkSize - s.group->bytesSoFar;
  const int n = int(std::min<int32_t>(space, left));
  if (n <= 0) return iff::Ok;
  const IffResult r = iffReadBytes(*s.group, readBuffer + s.start + s.avail, n);
  if (r != iff::Ok) return r;
  s.avail += n;
  return iff::Ok;
}
}  // namespace

bool planeRowsInScratch(PlaneRows& rows, int rowBytes) {
  if (scratch.segment == 0 || scratch.bytes / MAX_FILE_PLANES < uint32_t(rowBytes)) return false;
  rows.base = farPointer(scratch.segment, 0);
  rows.rowBytes = rowBytes;
  std::memset(rows.base, 0, scratch.bytes);
  return true;
}

IffResult bodySourceBegin(BodySource& s, IffGroup& group, int rowBytes, int compression,
                          bool withSink) {
  const int worst = packedRowLimit(rowBytes);
  if (compression >= 2 || (withSink ? 2 : 1) * worst > kReadBufferBytes) return iff::ClientError;
  s = BodySource{};
  s.group = &group;
  s.rowBytes = rowBytes;
  s.compression = compression;
  s.start = withSink ? rowBytes : 0;
  s.cursor = s.start;
  return iff::Ok;
}

uint8_t* bodySink() { return readBuffer; }

IffResult bodyReadRow(BodySource& s, uint8_t* dest) {
  const IffResult r = refill(s);
  if (r != iff::Ok) return r;
  if (s.compression == 0) {
    if (s.avail < s.rowBytes) return iff::BadForm;
    std::memcpy(dest, readBuffer + s.cursor, size_t(s.rowBytes));
    s.cursor += s.rowBytes;
    s.avail -= s.rowBytes;
    return iff::Ok;
  }
  const uint8_t* in = readBuffer + s.cursor;
  if (unpackRow(in, dest, s.avail, s.rowBytes)) return iff::BadForm;
  const int used = int(in - (readBuffer + s.cursor));
  s.cursor += used;
  s.avail -= used;
  return iff::Ok;
}

IffResult bodyWriteCheck(int rowBytes, int compression) {
  if (compression > 1 || packedRowLimit(rowBytes) > kOutputBufferBytes) return iff::ClientError;
  return iff::Ok;
}

IffResult bodyWriteRow(IffGroup& group, const uint8_t* row, int rowBytes, int compression) {
  if (compression == 0) return iffWriteBytes(group, row, rowBytes);
  const uint8_t* in = row;
  uint8_t* out = outputBuffer;
  const uint16_t n = packRow(in, out, uint16_t(rowBytes));
  return iffWriteBytes(group, outputBuffer, n);
}

void rasterRowPut(Raster& r, int y, int p, int byteOffset, const uint8_t* src, int n) {
  if (n <= 0) return;
  selectPlane(r, p);
  writeLinear(linear(rowAddress(r, y, p)) + uint32_t(byteOffset), src, uint32_t(n));
}

void rasterRowGet(Raster& r, int y, int p, int byteOffset, uint8_t* dst, int n) {
  if (n <= 0) return;
  selectPlane(r, p);
  readLinear(dst, linear(rowAddress(r, y, p)) + uint32_t(byteOffset), uint32_t(n));
}

void maskRowPut(uint16_t mask, int stride, int y, const uint8_t* src, int n) {
  if (n > 0) writeLinear(linearOf(mask, 0) + uint32_t(y) * uint32_t(stride), src, uint32_t(n));
}

void maskRowGet(uint16_t mask, int stride, int y, uint8_t* dst, int n) {
  if (n > 0) readLinear(dst, linearOf(mask, 0) + uint32_t(y) * uint32_t(stride), uint32_t(n));
}

int maskStride(int width) {
  return pixelLayout.chunky256 ? maskRowBytes(width) : rowBytes(width);
}

void maskBitsToPixels(const uint8_t* bits, uint8_t* dst, int bytes, int bitsPerPixel) {
  const int perByte = 8 / bitsPerPixel;
  const uint8_t ones = uint8_t((1 << bitsPerPixel) - 1);
  for (int i = 0; i < bytes; ++i) {
    uint8_t out = 0;
    for (int k = 0; k < perByte; ++k) {
      const int pixel = i * perByte + k;
      if (bits[pixel >> 3] & (0x80 >> (pixel & 7)))
        out = uint8_t(out | ones << (8 - bitsPerPixel * (k + 1)));
    }
    dst[i] = out;
  }
}
