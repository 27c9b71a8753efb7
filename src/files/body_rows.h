// Row machinery shared by BODY and TINY reading and writing: plane rows staged in the
// scratch segment, the read buffer that rows are decoded from, the output buffer rows are
// packed into, and row transfers to and from rasters and mask bitmaps.
#pragma once

#include <cstdint>

#include "files/iff_group.h"
#include "raster/raster.h"

inline constexpr int MAX_FILE_PLANES = 9;
inline constexpr int MASK_ROW = 8;  // plane row that holds a file's mask plane

// Bytes of one ILBM plane row of w pixels (whole 16-bit words).
inline int ilbmRowBytes(int w) { return ((w + 15) / 16) * 2; }
// Bytes of one PBM pixel row of w pixels (even).
inline int pbmRowBytes(int w) { return (w + 1) & ~1; }

// Nine plane rows of rowBytes each in the cleared scratch segment.
struct PlaneRows {
  uint8_t* base = nullptr;
  int rowBytes = 0;
  uint8_t* row(int p) const { return base + p * rowBytes; }
};
// False when a ninth of the scratch segment cannot hold a row.
bool planeRowsInScratch(PlaneRows& rows, int rowBytes);

// The current chunk's row data, decoded one row at a time, through the fixed read buffer
// or, for rows too long for it, a DOS block of the source's own.
struct BodySource {
  IffGroup* group = nullptr;
  uint8_t* buffer = nullptr;
  int bufferBytes = 0;
  uint16_t block = 0;  // owned; 0 while the fixed buffer serves
  int rowBytes = 0;
  int compression = 0;
  int start = 0;   // first byte of row data in the buffer (after the sink)
  int cursor = 0;  // next unread byte
  int avail = 0;   // unread bytes

  BodySource() = default;
  BodySource(const BodySource&) = delete;
  BodySource& operator=(const BodySource&) = delete;
  ~BodySource();
};
// withSink sets the buffer's first rowBytes aside for planes that are not wanted and asks
// room for two worst packed rows. ClientError when the compression is unknown or a long
// row's block cannot be had.
IffResult bodySourceBegin(BodySource& s, IffGroup& group, int rowBytes, int compression,
                          bool withSink);
uint8_t* bodySink(const BodySource& s);
// BadForm when the data are short or do not decode to exactly one row.
IffResult bodyReadRow(BodySource& s, uint8_t* dest);

// Packs (compression 1) or copies one row and writes it; a long row goes through the
// output buffer in parts.
IffResult bodyWriteRow(IffGroup& group, const uint8_t* row, int rowBytes, int compression);
// One PBM row of `width` pixels. An odd width's pad byte (row[width]) becomes the last
// pixel, so that it joins the row's last op: readers that decode a row to its width take
// an op of its own for the start of the next row.
IffResult bodyWritePixelRow(IffGroup& group, uint8_t* row, int width, int compression);
// ClientError unless the compression is known.
IffResult bodyWriteCheck(int compression);

// Row y of plane p at byte `byteOffset`, through the raster's addressing (picture rows for
// the page alias of a picture on disk).
void rasterRowPut(Raster& r, int y, int p, int byteOffset, const uint8_t* src, int n);
void rasterRowGet(Raster& r, int y, int p, int byteOffset, uint8_t* dst, int n);
// Row y of a mask bitmap whose rows are `stride` bytes apart.
void maskRowPut(uint16_t mask, int stride, int y, const uint8_t* src, int n);
void maskRowGet(uint16_t mask, int stride, int y, uint8_t* dst, int n);
// Stride of a mask bitmap for rasters of the current layout that are `width` pixels wide:
// one bit per pixel in one-byte-per-pixel layouts, the plane's own packing otherwise.
int maskStride(int width);
// One-bit mask row to pixels of bitsPerPixel bits (all ones or zeros), `bytes` out.
void maskBitsToPixels(const uint8_t* bits, uint8_t* dst, int bytes, int bitsPerPixel);
