/*
 * Writes a raster as one FORM. writeImageFile chooses PBM or ILBM, builds the BMHD from the
 * descriptor and raster, and opens the group; putChunks then sends the chunks through a
 * ChunkWriter, which skips its puts after the first failure. The FORM size is unknown at the
 * start, so iffEndGroup must follow the last chunk to patch it. The outcome waits in
 * lastWriteResult until takeWriteResult fetches and resets it.
 */
#include <cstring>

#include "files/body_write.h"
#include "files/file_channel.h"
#include "files/iff_chunks.h"
#include "files/iff_ids.h"
#include "files/iff_thumbnail.h"
#include "files/iff_writer.h"
#include "files/image_file.h"
#include "raster/pixel_layout.h"

ImageFileOptions imageFileOptions;

namespace {
constexpr int kCompressAbove = 64;  // narrower pictures are written uncompressed

IffResult lastWriteResult = iff::Ok;

BitmapHeader headerFor(const ImageFileInfo& info) {
  const Raster& raster = *info.raster;
  BitmapHeader h;
  h.w = uint16_t(info.width);
  h.h = uint16_t(raster.bounds.h);
  h.x = info.x;
  h.y = info.y;
  const bool planes = raster.planeCount > 0 && rasterHasMemory(raster);
  // Four planes at 1 bit per pixel give 4, one plane at 8 bits gives 8. A raster without planes or
  // memory gives 0, leaving a mask plane as the only possible content.
  h.nPlanes = planes ? uint8_t(raster.planeCount * pixelLayout.bitsPerPixel) : 0;
  h.masking = info.masking;
  h.compression = info.width > kCompressAbove ? 1 : 0;
  h.transparentColour = info.transparentColour;
  h.xAspect = info.xAspect;
  h.yAspect = info.yAspect;
  h.pageWidth = info.pageWidth;
  h.pageHeight = info.pageHeight;
  return h;
}

// The chunks in file order; each step runs only while nothing has failed.
struct ChunkWriter {
  IffGroup& form;
  IffResult result = iff::Ok;

  void put(IffResult id, int32_t size, const void* data) {
    if (result == iff::Ok) result = iffPutChunk(form, id, size, data);
  }
};

void putColours(ChunkWriter& w, const PaletteEntry* palette) {
  // Needs colourCount to be no more than PALETTE_SIZE; 256 colours fill 768 bytes.
  uint8_t cmap[3 * PALETTE_SIZE];
  const int count = pixelLayout.colourCount;
  for (int i = 0; i < count; ++i) colourToFile(palette[i], cmap + 3 * i);
  w.put(ID_CMAP, 3 * count, cmap);
}

void putRanges(ChunkWriter& w, ImageFileInfo& info) {
  for (int i = 0; i < info.rangeCount && info.ranges; ++i) {
    uint8_t bytes[CRNG_BYTES];
    cycleRangeToFile(info.ranges[i], bytes);
    w.put(ID_CRNG, CRNG_BYTES, bytes);
  }
}

void putChunks(ChunkWriter& w, ImageFileInfo& info, const BitmapHeader& header,
               const PaletteEntry* palette, bool withThumbnail, bool chunky) {
  // The buffer serves BMHD, MVPS and GRAB in turn, so MVPS_BYTES must be no smaller than the other
  // two sizes.
  uint8_t bytes[MVPS_BYTES];
  bitmapHeaderToFile(header, bytes);
  // The order matters to the reader: it refuses a TINY or BODY before the BMHD, shows the
  // thumbnail in the colours read so far, and stops at the BODY.
  w.put(ID_BMHD, BMHD_BYTES, bytes);
  if (palette) putColours(w, palette);
  if (info.perspective) {
    perspectiveToFile(*info.perspective, bytes);
    w.put(ID_MVPS, MVPS_BYTES, bytes);
  }
  if (info.flags & IMF_HANDLE) {
    grabToFile(info.handleX, info.handleY, bytes);
    w.put(ID_GRAB, GRAB_BYTES, bytes);
  }
  if (info.flags & IMF_RANGES) putRanges(w, info);
  if (withThumbnail && w.result == iff::Ok)
    w.result = writeThumbnail(w.form, header, *info.raster, chunky);
  if (w.result != iff::Ok) return;
  w.result = chunky ? writePbmBody(w.form, header, *info.raster)
                    : writeIlbmBody(w.form, header, *info.raster, info.mask);
}
}  // namespace

bool writeImageFile(int file, ImageFileInfo& info, PaletteEntry* palette, bool withThumbnail) {
  if (info.raster == nullptr) {
    lastWriteResult = iff::ClientError;
    return true;
  }
  // Only the ILBM body writer is given the mask, so a mask plane rules out PBM even in a
  // 256-colour layout.
  const bool chunky =
      pixelLayout.chunky256 && info.masking != MASK_PLANE && !imageFileOptions.olderLayout;
  const BitmapHeader header = headerFor(info);
  fbufBegin(FBUF_WRITE);
  IffGroup top;
  IffGroup form;
  IffResult r = iffOpenWrite(file, top, SIZE_UNKNOWN);
  if (r == iff::Ok) r = iffStartGroup(top, ID_FORM, SIZE_UNKNOWN, chunky ? ID_PBM : ID_ILBM, form);
  if (r == iff::Ok) {
    ChunkWriter w{form};
    putChunks(w, info, header, palette, withThumbnail, chunky);
    r = w.result;
  }
  if (r == iff::Ok) r = iffEndGroup(form);
  if (r == iff::Ok) r = iffCloseWriteGroup(top);
  // Runs after a failure too, so that the fbufBegin above is matched on both paths.
  fbufEnd(file);
  lastWriteResult = r;
  return r != iff::Ok;
}

IffResult takeWriteResult() {
  const IffResult r = lastWriteResult;
  lastWriteResult = iff::Ok;
  return r;
}
