#include "files/picture_startup.h"

#include <algorithm>
#include <cstring>

#include "display/cycle_ranges.h"
#include "display/palette_commands.h"
#include "files/image_file.h"
#include "page/page_document.h"
#include "page/page_window.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

namespace {
int clampedTransparent(const BitmapHeader& header) {
  return std::min<int>(header.transparentColour, pixelLayout.colourCount - 1);
}

// The page at start-up is the screen's size; it grows at once to hold a picture larger than
// that (a smaller one keeps the screen-sized page). The reader then writes picture rows
// through the page's load mode.
bool takePictureSize(ImageFileInfo& info, const BitmapHeader& header) {
  const int width = std::max<int>(header.w, picture.screenRect.w);
  const int height = std::max<int>(header.h, picture.screenRect.h);
  if (pageSetSize(width, height, pixelLayout.planeCount, false) == PAGE_SCREEN_SIZED)
    alertMemoryLoadPicture();
  if (!rasterHasMemory(picture.page)) return true;
  info.raster = &pageLoadMode();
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
  readImageFile(file, info, palette, takePictureSize, nullptr);
  pageNormalMode();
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
