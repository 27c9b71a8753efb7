#include "files/iff_thumbnail.h"

#include <algorithm>
#include <vector>

#include "files/body_rows.h"
#include "files/byte_order.h"
#include "files/iff_ids.h"
#include "files/iff_writer.h"
#include "raster/pixel_layout.h"
#include "raster/raster_remap.h"

namespace {
constexpr int kMaxWidth = 80;
constexpr int kMaxHeight = 100;

uint8_t byteAt(const std::vector<uint8_t>& row, int i) {
  return i < int(row.size()) ? row[size_t(i)] : 0;
}

// One byte of 8 plane pixels out of the group of source bytes that starts at `base`,
// picking along a diagonal so that every bit position gets its turn.
uint8_t sampleGroup(const std::vector<uint8_t>& src, int base, int step) {
  if (step == 1) return byteAt(src, base);
  uint8_t out = 0;
  for (int j = 0; j < 8; ++j) {
    int byte = j * (step / 8);
    int bit = 7 - j;
    if (step == 4) {
      byte = j / 2;
      bit = 7 - j / 2 - 4 * (j & 1);
    }
    if (byteAt(src, base + byte) & (1 << bit)) out = uint8_t(out | 0x80 >> j);
  }
  return out;
}

struct Sampler {
  Raster& raster;
  bool chunky;
  int step;
  int width;         // thumbnail pixels per row
  int fileRowBytes;  // of one TINY row (a plane row for ILBM)
  int nPlanes;
  std::vector<uint8_t> source;   // one raster plane row
  std::vector<uint8_t> sampled;  // packed pixels of the thumbnail row
};

// The thumbnail row of picture row y as plane rows (ILBM) or one pixel row (PBM).
void sampleRow(Sampler& s, int y, const PlaneRows& rows) {
  const int bpp = pixelLayout.bitsPerPixel;
  const bool memory = rasterHasMemory(s.raster);
  if (bpp == 1) {
    for (int p = 0; p < s.nPlanes && p < s.raster.planeCount && memory; ++p) {
      rasterRowGet(s.raster, y, p, 0, s.source.data(), int(s.source.size()));
      for (int i = 0; i < s.fileRowBytes; ++i) rows.row(p)[i] = sampleGroup(s.source, i * s.step, s.step);
    }
    return;
  }
  if (memory) rasterRowGet(s.raster, y, 0, 0, s.source.data(), int(s.source.size()));
  // One-byte pixels are taken every step pixels, packed ones every step bytes.
  const int count = bpp == 8 ? s.width : (s.width + pixelLayout.pixelsPerByte - 1) >> pixelLayout.log2PixelsPerByte;
  std::fill(s.sampled.begin(), s.sampled.end(), 0);
  for (int i = 0; i < count; ++i) s.sampled[size_t(i)] = byteAt(s.source, i * s.step);
  if (!s.chunky) chunkyToPlanes(s.sampled.data(), rows.base, s.fileRowBytes, bpp, s.nPlanes);
}
}  // namespace

int thumbnailShift(int& w, int& h) {
  if (w <= kMaxWidth && h <= kMaxHeight) return 0;
  w >>= 2;
  h >>= 2;
  int k = 2;
  while (w > kMaxWidth || h > kMaxHeight) {
    w >>= 1;
    h >>= 1;
    ++k;
  }
  return k;
}

IffResult writeThumbnail(IffGroup& form, const BitmapHeader& header, Raster& raster, bool chunky) {
  int w = header.w;
  int h = raster.bounds.h;
  const int step = 1 << thumbnailShift(w, h);
  if (!chunky) w = w / 8 * 8;
  const int fileRowBytes = chunky ? pbmRowBytes(w) : ilbmRowBytes(w);
  const int nPlanes = chunky ? 1 : header.nPlanes;
  IffResult r = bodyWriteCheck(header.compression);
  PlaneRows rows;
  if (r == iff::Ok && (nPlanes > MAX_FILE_PLANES || !planeRowsInScratch(rows, fileRowBytes)))
    r = iff::ClientError;
  if (r != iff::Ok) return r;
  Sampler s{raster, chunky, step, w, fileRowBytes, nPlanes, {}, {}};
  s.source.assign(raster.rowBytes, 0);
  s.sampled.assign(size_t(fileRowBytes) * 8 + 2, 0);
  uint8_t size[4];
  putBe16(size, uint16_t(w));
  putBe16(size + 2, uint16_t(h));
  r = iffPutChunkHeader(form, ID_TINY, SIZE_UNKNOWN);
  if (r == iff::Ok) r = iffWriteBytes(form, size, 4);
  for (int y = 0; y < raster.bounds.h && r == iff::Ok; y += step) {
    sampleRow(s, y, rows);
    if (chunky) {
      r = bodyWritePixelRow(form, s.sampled.data(), w, header.compression);
      continue;
    }
    for (int p = 0; p < nPlanes && r == iff::Ok; ++p)
      r = bodyWriteRow(form, rows.row(p), fileRowBytes, header.compression);
  }
  return r == iff::Ok ? iffPutChunkEnd(form) : r;
}
