// Pictures, brushes and stencils in IFF files: FORM ILBM (bit-planes, optionally with a
// mask plane) and FORM PBM (one byte per pixel), read into and written from rasters of the
// current pixel layout.
#pragma once

#include <cstdint>

#include "brush/projection_settings.h"
#include "display/palette.h"
#include "files/bitmap_header.h"
#include "files/iff_result.h"
#include "raster/raster.h"

enum : uint8_t {
  IMF_HANDLE = 0x01,    // GRAB read / to be written
  IMF_CMAP_READ = 0x04,  // set by the reader
  IMF_RANGES = 0x08,    // cycle ranges to be written
};

// The descriptor the load and save commands fill and the readers and writers read and fill.
struct ImageFileInfo {
  uint8_t flags = 0;
  Raster* raster = nullptr;
  int16_t width = 0;   // BMHD w
  int16_t height = 0;  // filled by the reader
  int16_t planes = 0;  // filled by the reader
  uint8_t xAspect = 0;  // filled by the reader; the writer puts these in the BMHD
  uint8_t yAspect = 0;
  int16_t pageWidth = 0;
  int16_t pageHeight = 0;
  uint8_t masking = MASK_NONE;
  uint16_t mask = 0;  // DOS segment of the 1-bit mask to fill or write; 0 = none
  uint8_t transparentColour = 0;
  int16_t x = 0;
  int16_t y = 0;
  int16_t handleX = 0;
  int16_t handleY = 0;
  CycleRange* ranges = nullptr;
  int16_t rangeCount = 0;  // capacity when reading, number to write when writing
  PerspectiveSettings* perspective = nullptr;
};

// Where a thumbnail is drawn on the screen raster, and its largest size.
struct ThumbnailRect {
  int16_t x = 0;
  int16_t y = 0;
  int16_t w = 0;
  int16_t h = 0;
};

// The load command's look at the header when the BODY is reached; true abandons the load.
using ImageHeaderCheck = bool (*)(ImageFileInfo& info, const BitmapHeader& header);

// What the file requester's previews draw on; filled by the display room.
struct ImagePreviewHooks {
  Raster* screen = nullptr;
  // The first/last-colour check on the entries, then they become the display palette.
  void (*showPalette)(PaletteEntry* entries) = nullptr;
  // The program's own palette back on the display.
  void (*restorePalette)() = nullptr;
};
extern ImagePreviewHooks imagePreviewHooks;

// Choices of the load and save commands that the writer follows.
struct ImageFileOptions {
  bool olderLayout = false;  // 256-colour pictures and brushes as ILBM instead of PBM
};
extern ImageFileOptions imageFileOptions;

// False when the file was read (result Done). Without a header check only the header,
// the palette and the thumbnail are read.
bool readImageFile(int file, ImageFileInfo& info, PaletteEntry* paletteOut,
                   ImageHeaderCheck headerCheck, ThumbnailRect* thumbRect);
// True on failure; palette may be null (no CMAP).
bool writeImageFile(int file, ImageFileInfo& info, PaletteEntry* palette, bool withThumbnail);
// The last result, reset to Ok.
IffResult takeReadResult();
IffResult takeWriteResult();
