/*
 * Writes a raster as a PCX file through the buffered channel: the header, each row run-length
 * coded, and the end palette when the header's depth is 8. A row is first gathered in a DOS block
 * as its planes one after another; packed pixels are staged behind the line in the same block and
 * split from there. Each step runs only while the result is still PCX_OK, and the flush at the end
 * can still turn success into failure.
 */
#include <algorithm>
#include <cstring>

#include "files/body_rows.h"
#include "files/file_channel.h"
#include "files/pcx_file.h"
#include "files/pcx_header.h"
#include "files/pcx_rle.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"
#include "raster/raster_remap.h"

namespace {
constexpr int kOutputBytes = 1024;

uint8_t output[kOutputBytes];

// A short write counts as a failure. The length goes out as 16 bits, so n must stay below 65536.
int put(int file, const uint8_t* bytes, int n) {
  return fbufWrite(file, bytes, uint16_t(n)) == n ? PCX_OK : PCX_FAILED;
}

int writeHeader(int file, const PcxHeader& header) {
  uint8_t bytes[PCX_DATA_OFFSET] = {};
  pcxHeaderToFile(header, bytes);
  return put(file, bytes, PCX_DATA_OFFSET);
}

// One line, all planes together: runs may cross from one plane into the next.
int encodeLine(int file, const uint8_t* line, int n) {
  const uint8_t* const end = line + n;
  // pcxEncode advances `line` and stops when fewer than two bytes of room are left. 1500 bytes
  // below 0xC0 with no two neighbours equal take two rounds, of 1023 and 477 bytes.
  while (line < end) {
    const int made = pcxEncode(line, end, output, kOutputBytes);
    if (put(file, output, made) != PCX_OK) return PCX_FAILED;
  }
  return PCX_OK;
}

// The planes of raster row y one after another in `line`: a planar raster's plane rows,
// or packed pixels (staged in `pixels`) split into planes.
void gatherLine(Raster& r, int y, const PcxHeader& h, uint8_t* line, uint8_t* pixels) {
  const int bpl = h.bytesPerLine;
  if (!rasterHasMemory(r)) return;
  if (pixels == nullptr) {
    // When the file's line is longer than the raster's row, the bytes past the row keep the zeros
    // that writeLines put there.
    const int n = std::min<int>(bpl, r.rowBytes);
    for (int p = 0; p < h.planes; ++p) rasterRowGet(r, y, p, 0, line + p * bpl, n);
    return;
  }
  rasterRowGet(r, y, 0, 0, pixels, std::min<int>(bpl * pixelLayout.bitsPerPixel, r.rowBytes));
  chunkyToPlanes(pixels, line, bpl, pixelLayout.bitsPerPixel, h.planes);
}

int writeLines(int file, const PcxHeader& h, Raster& r) {
  const int lineBytes = h.planes * h.bytesPerLine;
  // A header with more planes than the raster means packed pixels. With 4 header planes, one
  // raster plane, 4 bits per pixel and 80 bytes per line, the block holds 320 bytes of line and
  // 320 of pixels.
  const bool split = h.planes > r.planeCount;
  const int pixelBytes = split ? h.bytesPerLine * pixelLayout.bitsPerPixel : 0;
  const uint32_t bytes = uint32_t(lineBytes + pixelBytes);
  const uint16_t block = dosAlloc(bytes);
  if (block == 0) return PCX_NO_MEMORY;
  uint8_t* line = farPointer(block, 0);
  std::memset(line, 0, bytes);
  uint8_t* pixels = split ? line + lineBytes : nullptr;
  int result = PCX_OK;
  for (int y = 0; y < r.bounds.h && result == PCX_OK; ++y) {
    gatherLine(r, y, h, line, pixels);
    result = encodeLine(file, line, lineBytes);
  }
  // A failed line ends the loop instead of returning, so the block is freed on that path too.
  dosFree(block);
  return result;
}

int writeEndPalette(int file, const PaletteEntry* palette) {
  uint8_t bytes[PCX_END_PALETTE_BYTES];
  pcxEndPaletteToFile(palette, bytes);
  return put(file, bytes, PCX_END_PALETTE_BYTES);
}
}  // namespace

int writePcxFile(int file, ImageFileInfo& info, const PaletteEntry* palette, bool) {
  if (info.raster == nullptr || info.width < 1 || info.raster->bounds.h < 1) return PCX_FAILED;
  Raster& raster = *info.raster;
  const PcxHeader header = pcxHeaderForRaster(info.width, raster.bounds.h, raster.planeCount,
                                              info.pageWidth, info.pageHeight, palette);
  fbufBegin(FBUF_WRITE);
  int result = writeHeader(file, header);
  if (result == PCX_OK) result = writeLines(file, header, raster);
  if (result == PCX_OK && pcxDepth(header) == 8) result = writeEndPalette(file, palette);
  if (result == PCX_OK && fbufFlush(file) < 0) result = PCX_FAILED;
  fbufEnd(file);
  return result;
}
