/*
 * Reads a PCX file in stages: header, palette, the caller's header check, then the lines. Header
 * and palette go through direct DOS calls, the lines through the buffered file channel. Each stage
 * leaves the file at the first line for the next, and a stage that fails ends the read with its
 * result code. The header check stands in the middle because it sees the picture's sizes and can
 * still stop the load or provide the raster.
 */
#include <algorithm>

#include "files/file_channel.h"
#include "files/pcx_file.h"
#include "files/pcx_header.h"
#include "files/pcx_lines.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"

namespace {

// Direct DOS calls, each followed by the critical-error test.
bool seekTo(int file, int32_t offset, int whence) {
  const int32_t at = dosSeek(file, offset, whence);
  // The critical error is asked for first, so it is taken even when the returned position is bad.
  return lastCriticalError() == 0 && at >= 0;
}

bool readAll(int file, void* dest, int n) {
  const int32_t got = dosRead(file, dest, uint16_t(n));
  return lastCriticalError() == 0 && got == n;
}

bool readHeader(int file, PcxHeader& header) {
  uint8_t bytes[PCX_HEADER_BYTES];
  if (!seekTo(file, 0, DOS_SEEK_SET) || !readAll(file, bytes, PCX_HEADER_BYTES)) return false;
  pcxHeaderFromFile(bytes, header);
  return seekTo(file, PCX_DATA_OFFSET, DOS_SEEK_SET);
}

// The 256 colours at the end of the file, marked by the byte 12; the file is left at its
// first line either way. False when the file is left elsewhere.
bool readEndPalette(int file, PaletteEntry* palette, bool& found) {
  uint8_t bytes[PCX_END_PALETTE_BYTES];
  // A failed seek or read here only means that no palette was found; the result of the function
  // depends on the rewind alone.
  found = seekTo(file, -PCX_END_PALETTE_BYTES, DOS_SEEK_END) &&
          readAll(file, bytes, PCX_END_PALETTE_BYTES) && pcxEndPalette(bytes, palette);
  return seekTo(file, PCX_DATA_OFFSET, DOS_SEEK_SET);
}

int readPalette(int file, const PcxHeader& header, PaletteEntry* palette) {
  if (pcxHeaderPalette(header, palette)) return PCX_OK;
  bool found = false;
  // Reached only for 8-bit files. Versions 2 and 3 are not searched for an end palette and go
  // straight to the alert.
  if (header.version == 5 && !readEndPalette(file, palette, found)) return PCX_FAILED;
  if (found) return PCX_OK;
  alertOldPcx();
  return PCX_OLD_FORMAT;
}

void headerIntoInfo(const BitmapHeader& b, ImageFileInfo& info) {
  info.x = 0;
  info.y = 0;
  info.xAspect = 1;
  info.yAspect = 1;
  info.width = int16_t(b.w);
  info.height = int16_t(b.h);
  info.pageWidth = b.pageWidth;
  info.pageHeight = b.pageHeight;
  info.transparentColour = uint8_t(b.transparentColour);
  info.planes = b.nPlanes;
  info.masking = MASK_NONE;
}

int readLines(int file, const PcxHeader& header, Raster& raster) {
  PcxRun run;
  run.file = file;
  // The channel starts reading where the file stands, so the earlier stages must have left it at
  // the first line.
  fbufBegin(FBUF_READ);
  const int result = pcxReadLines(run, header, raster);
  fbufEnd(file);
  // The end of the file leaves zeros; a read that failed is a failed load.
  return result == PCX_OK && run.readError ? PCX_FAILED : result;
}
}  // namespace

int readPcxFile(int file, ImageFileInfo& info, PaletteEntry* paletteOut,
                ImageHeaderCheck headerCheck) {
  info.handleX = 0;
  info.handleY = 0;
  PcxHeader header;
  if (!readHeader(file, header) || !pcxHeaderAccepted(header)) return PCX_FAILED;
  const BitmapHeader bitmap = pcxBitmapHeader(header, pixelLayout.colourCount - 1);
  if (paletteOut) {
    // The palette is filled before the header check runs, so paletteOut may have changed even when
    // the check then refuses the picture.
    const int result = readPalette(file, header, paletteOut);
    if (result != PCX_OK) return result;
  }
  headerIntoInfo(bitmap, info);
  if (headerCheck == nullptr) return PCX_OK;
  // True from the check means stop. It gets info already filled in, and may set the raster tested
  // next.
  if (headerCheck(info, bitmap)) return PCX_FAILED;
  // With nowhere to put the pixels, the header and palette alone count as a successful read.
  if (info.raster == nullptr || !rasterHasMemory(*info.raster)) return PCX_OK;
  return readLines(file, header, *info.raster);
}
