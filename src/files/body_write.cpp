/*
 * Writes a raster as the BODY chunk of an ILBM or PBM picture. Both writers test the header
 * against the raster and get their buffers before the chunk header goes out, so a picture refused
 * there adds nothing to the form. Then the rows are fetched, converted and written in turn, and
 * the chunk is closed only if they all succeeded. An ILBM row becomes plane rows in the scratch
 * segment with the mask last; a PBM row passes through a DOS block as whole pixels.
 */
#include "files/body_write.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "files/body_rows.h"
#include "files/iff_ids.h"
#include "files/iff_writer.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"
#include "raster/raster_remap.h"

namespace {
// Picture row y as plane rows: copied in planar layouts, split out of packed pixels else.
void planesOfRow(Raster& r, int y, int nPlanes, const PlaneRows& rows, std::vector<uint8_t>& staging) {
  // Rows keep the zeros planeRowsInScratch put there, so a raster without memory is written as
  // colour 0.
  if (!rasterHasMemory(r)) return;
  if (pixelLayout.bitsPerPixel == 1) {
    // Planes the raster lacks and bytes past its row stay 0.
    const int n = std::min<int>(r.rowBytes, rows.rowBytes);
    for (int p = 0; p < nPlanes && p < r.planeCount; ++p) rasterRowGet(r, y, p, 0, rows.row(p), n);
    return;
  }
  rasterRowGet(r, y, 0, 0, staging.data(), std::min<int>(r.rowBytes, int(staging.size())));
  chunkyToPlanes(staging.data(), rows.base, rows.rowBytes, pixelLayout.bitsPerPixel, nPlanes);
}

// The mask bitmap's row y as one bit per pixel.
void maskOfRow(uint16_t mask, int width, int y, uint8_t* bits, int rowBytes,
               std::vector<uint8_t>& staging) {
  const int stride = maskStride(width);
  std::memset(bits, 0, size_t(rowBytes));
  if (pixelLayout.chunky256) {
    maskRowGet(mask, stride, y, bits, std::min(stride, rowBytes));
    return;
  }
  const int n = std::min(stride, rowBytes * pixelLayout.bitsPerPixel);
  maskRowGet(mask, stride, y, staging.data(), n);
  chunkyLowBitToMask(staging.data(), bits, n, pixelLayout.bitsPerPixel);
}

IffResult bodyChecks(const BitmapHeader& header, const Raster& raster) {
  const IffResult r = bodyWriteCheck(header.compression);
  if (r != iff::Ok) return r;
  // Both writers use y for the file row and the raster row alike, so the heights must agree.
  return header.h == raster.bounds.h ? iff::Ok : iff::ClientError;
}
}  // namespace

IffResult writeIlbmBody(IffGroup& form, const BitmapHeader& header, Raster& raster, uint16_t mask) {
  const int rowBytes = ilbmRowBytes(header.w);
  IffResult r = bodyChecks(header, raster);
  if (r != iff::Ok) return r;
  const bool withMask = header.masking == MASK_PLANE;
  if (header.nPlanes + (withMask ? 1 : 0) > MAX_FILE_PLANES) return iff::ClientError;
  PlaneRows rows;
  if (!planeRowsInScratch(rows, rowBytes)) return iff::ClientError;
  std::vector<uint8_t> staging(
      size_t(std::max<int>(raster.rowBytes, rowBytes * pixelLayout.bitsPerPixel)), 0);
  // The packed size is known only after the last row, so the header goes out with SIZE_UNKNOWN.
  r = iffPutChunkHeader(form, ID_BODY, SIZE_UNKNOWN);
  for (int y = 0; y < header.h && r == iff::Ok; ++y) {
    planesOfRow(raster, y, header.nPlanes, rows, staging);
    for (int p = 0; p < header.nPlanes && r == iff::Ok; ++p)
      r = bodyWriteRow(form, rows.row(p), rowBytes, header.compression);
    if (!withMask || r != iff::Ok) continue;
    // Without a mask bitmap the header still promises a mask plane, so the row goes out as zeros.
    if (mask != 0) maskOfRow(mask, raster.bounds.w, y, rows.row(MASK_ROW), rowBytes, staging);
    r = bodyWriteRow(form, rows.row(MASK_ROW), rowBytes, header.compression);
  }
  return r == iff::Ok ? iffPutChunkEnd(form) : r;
}

IffResult writePbmBody(IffGroup& form, const BitmapHeader& header, Raster& raster) {
  const int rowBytes = pbmRowBytes(header.w);
  if (pixelLayout.bitsPerPixel != 8 || raster.planeCount != 1) return iff::ClientError;
  IffResult r = bodyChecks(header, raster);
  if (r != iff::Ok) return r;
  const uint16_t block = dosAlloc(uint32_t(rowBytes));
  if (block == 0) return iff::ClientError;
  uint8_t* row = farPointer(block, 0);
  std::memset(row, 0, size_t(rowBytes));
  const int n = std::min<int>(raster.rowBytes, rowBytes);
  r = iffPutChunkHeader(form, ID_BODY, SIZE_UNKNOWN);
  for (int y = 0; y < header.h && r == iff::Ok; ++y) {
    if (rasterHasMemory(raster)) rasterRowGet(raster, y, 0, 0, row, n);
    r = bodyWritePixelRow(form, row, header.w, header.compression);
  }
  // Freed before the result is looked at, so failed writes release the block too.
  dosFree(block);
  return r == iff::Ok ? iffPutChunkEnd(form) : r;
}
