#include "files/pcx_lines.h"

#include <algorithm>
#include <cstring>

#include "files/body_rows.h"
#include "files/pcx_file.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"
#include "raster/raster_remap.h"

namespace {
constexpr int kChunkBytes = 512;

uint8_t chunk[kChunkBytes];
const uint8_t kZeros[kChunkBytes] = {};

// How the file's lines land in the raster.
struct Lines {
  Raster* raster = nullptr;
  int fileBits = 0;    // per pixel per plane
  int filePlanes = 0;
  int lineBytes = 0;   // per plane, as the header says
  int used = 0;        // file planes that reach the raster
  int planeRowBytes = 0;  // of one raster plane at one bit per pixel
  int keepPixels = 0;     // the narrower of picture and raster
  int fileKeepBytes = 0;  // of a file plane line, for the kept pixels
  int keepBytes = 0;      // of a raster row, for the kept pixels
  uint8_t tailMask = 0xFF;  // the kept bits of the last kept byte
  bool planar = false;      // the layout has one bit per pixel
  uint8_t* planeRows = nullptr;  // `used` rows of planeRowBytes
  uint8_t* line = nullptr;       // one file line of several bits per pixel
  uint8_t* packed = nullptr;     // one raster row being packed
};

int bytesFor(int pixels, int bits) { return (pixels * bits + 7) >> 3; }

// Bytes offset.. of row y of plane p from src, cut at the kept pixels; the bits past them
// in a last partial byte keep what the raster holds.
void putKept(const Lines& l, int y, int p, int offset, const uint8_t* src, int n) {
  const int end = std::min(offset + n, l.keepBytes);
  if (end <= offset) return;
  Raster& r = *l.raster;
  if (end < l.keepBytes || l.tailMask == 0xFF) {
    rasterRowPut(r, y, p, offset, src, end - offset);
    return;
  }
  uint8_t last = 0;
  rasterRowGet(r, y, p, end - 1, &last, 1);
  last = uint8_t((src[end - 1 - offset] & l.tailMask) | (last & ~l.tailMask));
  rasterRowPut(r, y, p, offset, src, end - 1 - offset);
  rasterRowPut(r, y, p, end - 1, &last, 1);
}

// A whole file plane line decoded straight into raster plane p, a chunk at a time.
void decodeIntoRaster(PcxRun& run, const Lines& l, int y, int p) {
  for (int offset = 0; offset < l.lineBytes; offset += kChunkBytes) {
    const int n = std::min(kChunkBytes, l.lineBytes - offset);
    pcxDecode(run, chunk, n);
    putKept(l, y, p, offset, chunk, n);
  }
}

void clearPlane(const Lines& l, int y, int p) {
  for (int offset = 0; offset < l.keepBytes; offset += kChunkBytes)
    putKept(l, y, p, offset, kZeros, kChunkBytes);
}

// A file plane line with its kept bytes into dest.
void decodeKept(PcxRun& run, const Lines& l, uint8_t* dest) {
  pcxDecode(run, dest, l.fileKeepBytes);
  pcxDecode(run, nullptr, l.lineBytes - l.fileKeepBytes);
}

// The used plane rows into the raster row: plane by plane in planar layouts (planes the
// file lacks cleared), as packed pixels otherwise.
void putPlaneRows(const Lines& l, int y) {
  Raster& r = *l.raster;
  if (l.planar) {
    for (int p = 0; p < r.planeCount; ++p) {
      if (p < l.used)
        putKept(l, y, p, 0, l.planeRows + p * l.planeRowBytes, l.keepBytes);
      else
        clearPlane(l, y, p);
    }
    return;
  }
  planesToChunky(l.planeRows, l.planeRowBytes, l.used, l.packed, l.keepPixels,
                 pixelLayout.bitsPerPixel, 0);
  putKept(l, y, 0, 0, l.packed, l.keepBytes);
}

// A line of one bit per pixel in each of the file's planes.
void readPlaneLine(PcxRun& run, const Lines& l, int y) {
  const int planes = std::max<int>(l.raster->planeCount, l.filePlanes);
  for (int j = 0; j < planes; ++j) {
    if (j >= l.used && j < l.filePlanes)
      pcxDecode(run, nullptr, l.lineBytes);
    else if (l.planar && j >= l.filePlanes)
      clearPlane(l, y, j);
    else if (l.planar)
      decodeIntoRaster(run, l, y, j);
    else
      decodeKept(run, l, l.planeRows + j * l.planeRowBytes);
  }
  if (!l.planar) putPlaneRows(l, y);
}

// A line of several bits per pixel in one plane, split into bit-planes for the layout.
void readPixelLine(PcxRun& run, const Lines& l, int y) {
  decodeKept(run, l, l.line);
  chunkyToPlanes(l.line, l.planeRows, l.planeRowBytes, l.fileBits, l.used);
  putPlaneRows(l, y);
}

Lines linesFor(const PcxHeader& h, Raster& r) {
  Lines l;
  l.raster = &r;
  l.fileBits = h.bitsPerPixel;
  l.filePlanes = h.planes;
  l.lineBytes = h.bytesPerLine;
  l.used = std::min<int>(pcxDepth(h), r.planeCount * pixelLayout.bitsPerPixel);
  l.planeRowBytes = maskRowBytes(r.bounds.w);
  l.planar = pixelLayout.bitsPerPixel == 1;
  l.keepPixels = std::min<int>(r.bounds.w, pcxWidth(h));
  l.fileKeepBytes = bytesFor(l.keepPixels, l.fileBits);
  l.keepBytes = bytesFor(l.keepPixels, pixelLayout.bitsPerPixel);
  const int tailBits = (l.keepPixels * pixelLayout.bitsPerPixel) & 7;
  if (tailBits) l.tailMask = uint8_t(0xFF00 >> tailBits);
  return l;
}

// Sizes of the buffers this combination of file and layout needs, all in one DOS block;
// none when lines go straight into the raster.
struct Buffers {
  uint32_t planeRows = 0;
  uint32_t line = 0;
  uint32_t packed = 0;
  uint32_t total() const { return planeRows + line + packed; }
};

Buffers buffersFor(const Lines& l) {
  Buffers b;
  if (l.fileBits == pixelLayout.bitsPerPixel) return b;
  b.planeRows = uint32_t(l.used) * uint32_t(l.planeRowBytes);
  // The split reads whole plane rows' worth of the line.
  if (l.fileBits > 1) b.line = uint32_t(std::max(l.lineBytes, l.planeRowBytes * l.fileBits));
  if (!l.planar) b.packed = l.raster->rowBytes;
  return b;
}
}  // namespace

int pcxReadLines(PcxRun& run, const PcxHeader& header, Raster& raster) {
  Lines l = linesFor(header, raster);
  const Buffers sizes = buffersFor(l);
  const uint16_t block = sizes.total() ? dosAlloc(sizes.total()) : 0;
  if (sizes.total() && block == 0) return PCX_NO_MEMORY;
  if (block) {
    l.planeRows = farPointer(block, 0);
    std::memset(l.planeRows, 0, sizes.total());
    l.line = l.planeRows + sizes.planeRows;
    l.packed = l.line + sizes.line;
  }
  const int rows = std::min<int>(raster.bounds.h, pcxHeight(header));
  const bool straight = l.fileBits == pixelLayout.bitsPerPixel;
  for (int y = 0; y < rows; ++y) {
    pcxLineStart(run);
    if (l.fileBits == 1)
      readPlaneLine(run, l, y);
    else if (straight)
      decodeIntoRaster(run, l, y, 0);
    else
      readPixelLine(run, l, y);
  }
  dosFree(block);
  return PCX_OK;
}
