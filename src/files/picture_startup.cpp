#include "files/picture_startup.h"

#include <algorithm>
#include <cstring>

#include "display/cycle_ranges.h"
#include "display/palette_commands.h"
#include "files/image_file.h"
#include "page/page_document.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

namespace {
int clampedTransparent(const BitmapHeader& header) {
  return std::min<int>(header.transparentColour, pixelLayout.colourCount - 1);
}

bool clearPage(ImageFileInfo&, const BitmapHeader& header) {
  rasterFill(picture.page, clampedTransparent(header), true);
  return false;
}
}  // namespace

IffResult loadPictureAtStartup(const char* name) {
  lastCriticalError();
  const int file = dosOpen(name, DOS_READ);
  if (lastCriticalError() != 0 || file < 0) {
    if (file >= 0) dosClose(file);
    return iff::NoFile;
  }
  PaletteEntry palette[PALETTE_SIZE];
  std::memcpy(palette, picture.palette, sizeof palette);
  CycleRange ranges[CYCLE_RANGE_COUNT];
  cycleRangesDefault(ranges, pixelLayout.colourCount);
  ImageFileInfo info;
  info.flags = IMF_CMAP_READ;
  info.raster = &picture.page;
  info.ranges = ranges;
  info.rangeCount = CYCLE_RANGE_COUNT;
  readImageFile(file, info, palette, clearPage, nullptr);
  IffResult result = takeReadResult();
  dosClose(file);
  if (lastCriticalError() != 0) result = iff::DosError;
  if (result != iff::Done) return result;
  paletteRemember();
  cycleRangesSet(ranges);
  std::memcpy(picture.palette, palette, sizeof palette);
  picture.backgroundColour = uint16_t(std::min<int>(info.transparentColour, pixelLayout.colourCount - 1));
  clearChanged();
  return iff::Ok;
}
