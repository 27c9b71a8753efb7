/*
 * Decodes picture rows from an IFF chunk into a raster, converting between the file's layout and
 * the raster's. Both readers set up a BodySource, work out once which bytes of a row to keep, then
 * loop: decode a file row, convert it if needed and store it. The ILBM reader gathers separate
 * plane rows in the scratch segment and can also fill a mask bitmap; the PBM reader gets whole
 * pixels and splits them into planes unless the layout is chunky256. The first failing row ends
 * the loop, and rows already stored stay.
 */
#include "files/body_read.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "files/bitmap_header.h"
#include "files/body_rows.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"
#include "raster/raster_remap.h"

namespace {
constexpr int kMaxPlaneRowBytes = 8192;

// How the decoded rows land in the target.
struct Placement {
  Raster* raster;
  bool pixels;    // the raster has memory
  int xByte;
  int keepBytes;  // per plane row, in the raster's packing
  int keepPixels;
};

// Keeps the least of what fits right of xByte, what the file row supplies and the wanted width.
// With 8 pixels per byte, a 40-byte raster row, x 16 and a 100-pixel ILBM row wanted whole, xByte
// is 2 and min(38, 14, 13) keeps 13 bytes, or 104 pixels. A start past the row's end keeps 0.
Placement place(const BodyTarget& t, int fileBytesInRasterPacking) {
  Placement p{t.raster, rasterHasMemory(*t.raster), t.x >> pixelLayout.log2PixelsPerByte, 0, 0};
  const int widthBytes = (t.width + pixelLayout.pixelsPerByte - 1) >> pixelLayout.log2PixelsPerByte;
  p.keepBytes = std::max(0, std::min({int(t.raster->rowBytes) - p.xByte, fileBytesInRasterPacking,
                                      widthBytes}));
  p.keepPixels = p.keepBytes << pixelLayout.log2PixelsPerByte;
  return p;
}

int rasterDepth(const Raster& r) { return r.planeCount * pixelLayout.bitsPerPixel; }

// A DOS block freed on every way out.
struct DosBlock {
  uint16_t segment = 0;
  explicit DosBlock(uint32_t bytes) : segment(bytes ? dosAlloc(bytes) : 0) {}
  ~DosBlock() { dosFree(segment); }
  DosBlock(const DosBlock&) = delete;
  DosBlock& operator=(const DosBlock&) = delete;
  uint8_t* bytes() const { return farPointer(segment, 0); }
};

void putIlbmPixels(const Placement& at, int y, const PlaneRows& rows, int used,
                   std::vector<uint8_t>& staging) {
  Raster& r = *at.raster;
  if (pixelLayout.bitsPerPixel == 1) {
    // Planes past the file's stay as cleared rows, so they come out 0.
    for (int p = 0; p < r.planeCount; ++p) rasterRowPut(r, y, p, at.xByte, rows.row(p), at.keepBytes);
    return;
  }
  planesToChunky(rows.row(0), rows.rowBytes, used, staging.data(), at.keepPixels,
                 pixelLayout.bitsPerPixel, 0);
  rasterRowPut(r, y, 0, at.xByte, staging.data(), at.keepBytes);
}

void putMaskRow(const BodyTarget& t, int y, const uint8_t* bits, int fileRowBytes,
                std::vector<uint8_t>& staging) {
  const int stride = maskStride(t.raster->bounds.w);
  if (pixelLayout.chunky256) {
    maskRowPut(t.mask, stride, y, bits, std::min(stride, fileRowBytes));
    return;
  }
  // One mask bit becomes bitsPerPixel bits, so a 40-byte file row at 4 bits yields up to 160
  // bytes.
  const int n = std::min(stride, fileRowBytes * pixelLayout.bitsPerPixel);
  maskBitsToPixels(bits, staging.data(), n, pixelLayout.bitsPerPixel);
  maskRowPut(t.mask, stride, y, staging.data(), n);
}
}  // namespace

IffResult readIlbmBody(IffGroup& group, const BodyFormat& f, const BodyTarget& t) {
  const int rowBytes = ilbmRowBytes(f.width);
  const bool hasMask = f.masking == MASK_PLANE;
  const int filePlanes = f.nPlanes + (hasMask ? 1 : 0);
  // A mask leaves at most eight colour planes, so none can land in MASK_ROW, row 8.
  if (filePlanes > MAX_FILE_PLANES) return iff::ClientError;
  BodySource source;
  IffResult r = bodySourceBegin(source, group, rowBytes, f.compression, true);
  if (r != iff::Ok) return r;
  PlaneRows rows;
  if (!planeRowsInScratch(rows, rowBytes)) return iff::ClientError;
  const int used = std::min(f.nPlanes, rasterDepth(*t.raster));
  const Placement at = place(t, rowBytes * pixelLayout.bitsPerPixel);
  std::vector<uint8_t> staging(size_t(std::max<int>(t.raster->rowBytes, rowBytes * 8)) + 2);
  for (int y = 0; y < t.rows; ++y) {
    for (int p = 0; p < filePlanes; ++p) {
      // Planes follow one another in the file, so each must be decoded even when unwanted. With
      // five planes plus a mask and a 4-bit raster, planes 0 to 3 go to their rows, plane 4 to the
      // sink and the mask to MASK_ROW.
      uint8_t* dest = bodySink(source);
      if (p < used) dest = rows.row(p);
      if (hasMask && p == f.nPlanes && t.mask != 0) dest = rows.row(MASK_ROW);
      r = bodyReadRow(source, dest);
      if (r != iff::Ok) return r;
    }
    if (at.pixels) putIlbmPixels(at, t.y + y, rows, used, staging);
    if (hasMask && t.mask != 0) putMaskRow(t, t.y + y, rows.row(MASK_ROW), rowBytes, staging);
  }
  return iff::Ok;
}

IffResult readPbmBody(IffGroup& group, const BodyFormat& f, const BodyTarget& t) {
  const int rowBytes = pbmRowBytes(f.width);
  BodySource source;
  IffResult r = bodySourceBegin(source, group, rowBytes, f.compression, false);
  if (r != iff::Ok) return r;
  const bool chunky = pixelLayout.chunky256;
  const int planeRowBytes = ilbmRowBytes(f.width);
  // Eight plane rows share one DOS block; staying under 8192 bytes each keeps them below 64 KB.
  if (!chunky && planeRowBytes >= kMaxPlaneRowBytes) return iff::ClientError;
  // The row block also covers the whole words that the plane split reads.
  const int rowBlockBytes = chunky ? rowBytes : std::max(rowBytes, planeRowBytes * 8);
  DosBlock row{uint32_t(rowBlockBytes)};
  DosBlock planes{chunky ? 0 : uint32_t(planeRowBytes) * 8};
  if (row.segment == 0 || (!chunky && planes.segment == 0)) return iff::ClientError;
  std::memset(row.bytes(), 0, size_t(rowBlockBytes));
  const Placement at = place(t, chunky ? rowBytes : planeRowBytes * pixelLayout.bitsPerPixel);
  std::vector<uint8_t> staging(size_t(t.raster->rowBytes) + 2);
  Raster& raster = *t.raster;
  for (int y = 0; y < t.rows; ++y) {
    r = bodyReadRow(source, row.bytes());
    if (r != iff::Ok) return r;
    // Rows are decoded even when the raster has no memory, so bad data is still reported.
    if (!at.pixels) continue;
    if (chunky) {
      rasterRowPut(raster, t.y + y, 0, at.xByte, row.bytes(), at.keepBytes);
      continue;
    }
    chunkyToPlanes(row.bytes(), planes.bytes(), planeRowBytes, 8, 8);
    if (pixelLayout.bitsPerPixel == 1) {
      for (int p = 0; p < raster.planeCount; ++p)
        rasterRowPut(raster, t.y + y, p, at.xByte, planes.bytes() + p * planeRowBytes, at.keepBytes);
      continue;
    }
    // Only the first bitsPerPixel of the eight planes are packed; the file pixel's other bits are
    // dropped.
    planesToChunky(planes.bytes(), planeRowBytes, pixelLayout.bitsPerPixel, staging.data(),
                   at.keepPixels, pixelLayout.bitsPerPixel, 0);
    rasterRowPut(raster, t.y + y, 0, at.xByte, staging.data(), at.keepBytes);
  }
  return iff::Ok;
}
