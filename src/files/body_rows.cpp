/*
 * Moves picture data one row at a time between IFF chunks, buffers and rasters. For reading,
 * bodySourceBegin picks a buffer and bodyReadRow first tops it up, then copies or unpacks exactly
 * one row from the cursor. For writing, rows go out unchanged or are packed piece by piece through
 * a shared output buffer. The fixed read buffer is shared too, so only one source may use it at a
 * time.
 */
#include "files/body_rows.h"

#include <algorithm>
#include <cstring>

#include "files/byterun1.h"
#include "files/iff_reader.h"
#include "files/iff_writer.h"
#include "platform/dos.h"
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
  // Once a worst-case packed row is waiting, no read is needed, as the next row is sure to be
  // complete.
  if (s.avail >= worst) return iff::Ok;
  std::memmove(s.buffer + s.start, s.buffer + s.cursor, size_t(s.avail));
  s.cursor = s.start;
  const int space = s.bufferBytes - s.start - s.avail;
  const int32_t left = s.group->chunkSize - s.group->bytesSoFar;
  const int n = int(std::min<int32_t>(space, left));
  // At the chunk's end nothing more comes in and Ok is returned; bodyReadRow then judges whether
  // the bytes left make a row.
  if (n <= 0) return iff::Ok;
  const IffResult r = iffReadBytes(*s.group, s.buffer + s.start + s.avail, n);
  if (r != iff::Ok) return r;
  s.avail += n;
  return iff::Ok;
}

IffResult writeRow(IffGroup& group, const uint8_t* row, int rowBytes, int compression,
                   bool padded) {
  if (compression == 0) return iffWriteBytes(group, row, rowBytes);
  const uint8_t* in = row;
  const uint8_t* const end = row + rowBytes;
  IffResult r = iff::Ok;
  while (in < end && r == iff::Ok) {
    uint8_t* out = outputBuffer;
    // Each round packs what fits in 4096 bytes and moves `in` past it, so a long row can take
    // several rounds.
    const uint16_t n = packRowPart(in, end, out, kOutputBufferBytes, padded);
    r = iffWriteBytes(group, outputBuffer, n);
  }
  return r;
}
}  // namespace

BodySource::~BodySource() { dosFree(block); }

bool planeRowsInScratch(PlaneRows& rows, int rowBytes) {
  // Scratch is split nine ways: 65520 bytes would allow rows of up to 7280.
  if (scratch.segment == 0 || scratch.bytes / MAX_FILE_PLANES < uint32_t(rowBytes)) return false;
  rows.base = farPointer(scratch.segment, 0);
  rows.rowBytes = rowBytes;
  // Clearing everything makes planes that are not filled later read as 0, and destroys whatever
  // scratch held before.
  std::memset(rows.base, 0, scratch.bytes);
  return true;
}

IffResult bodySourceBegin(BodySource& s, IffGroup& group, int rowBytes, int compression,
                          bool withSink) {
  if (compression >= 2) return iff::ClientError;
  s.group = &group;
  s.rowBytes = rowBytes;
  s.compression = compression;
  s.start = withSink ? rowBytes : 0;
  s.cursor = s.start;
  s.avail = 0;
  s.buffer = readBuffer;
  s.bufferBytes = kReadBufferBytes;
  const int worst = packedRowLimit(rowBytes);
  if ((withSink ? 2 : 1) * worst <= kReadBufferBytes) return iff::Ok;
  // The sink and two rows, as far as one segment goes.
  const uint32_t bytes = std::min<uint32_t>(uint32_t(s.start + 2 * worst), kMaxUnchained);
  // Only the destructor frees this block, so a source must be begun just once.
  s.block = dosAlloc(bytes);
  if (s.block == 0) return iff::ClientError;
  s.buffer = farPointer(s.block, 0);
  s.bufferBytes = int(bytes);
  return iff::Ok;
}

uint8_t* bodySink(const BodySource& s) { return s.buffer; }

IffResult bodyReadRow(BodySource& s, uint8_t* dest) {
  const IffResult r = refill(s);
  if (r != iff::Ok) return r;
  if (s.compression == 0) {
    if (s.avail < s.rowBytes) return iff::BadForm;
    std::memcpy(dest, s.buffer + s.cursor, size_t(s.rowBytes));
    s.cursor += s.rowBytes;
    s.avail -= s.rowBytes;
    return iff::Ok;
  }
  const uint8_t* in = s.buffer + s.cursor;
  if (unpackRow(in, dest, s.avail, s.rowBytes)) return iff::BadForm;
  const int used = int(in - (s.buffer + s.cursor));
  s.cursor += used;
  s.avail -= used;
  return iff::Ok;
}

IffResult bodyWriteCheck(int compression) { return compression > 1 ? iff::ClientError : iff::Ok; }

IffResult bodyWriteRow(IffGroup& group, const uint8_t* row, int rowBytes, int compression) {
  return writeRow(group, row, rowBytes, compression, false);
}

IffResult bodyWritePixelRow(IffGroup& group, uint8_t* row, int width, int compression) {
  const bool padded = (width & 1) != 0;
  // With width 5, row[5] takes the value of row[4] and 6 bytes go out. The buffer must have room
  // for that extra byte.
  if (padded) row[width] = row[width - 1];
  return writeRow(group, row, pbmRowBytes(width), compression, padded);
}

void rasterRowPut(Raster& r, int y, int p, int byteOffset, const uint8_t* src, int n) {
  if (n <= 0) return;
  // On planar EGA and VGA screens the four planes share one address, so the plane must be selected
  // before the copy.
  selectPlane(r, p);
  writeLinear(linear(pageAliasRowAddress(r, y, p)) + uint32_t(byteOffset), src, uint32_t(n));
}

void rasterRowGet(Raster& r, int y, int p, int byteOffset, uint8_t* dst, int n) {
  if (n <= 0) return;
  selectPlane(r, p);
  readLinear(dst, linear(pageAliasRowAddress(r, y, p)) + uint32_t(byteOffset), uint32_t(n));
}

void maskRowPut(uint16_t mask, int stride, int y, const uint8_t* src, int n) {
  // Row offsets are computed in 32 bits: row 500 at stride 160 starts at 80000, beyond a 16-bit
  // offset.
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
  // At 4 bits `ones` is 0x0F and a byte takes two mask bits, so bits 10 become 0xF0.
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
