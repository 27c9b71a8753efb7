#include "files/picture_startup.h"

#include <algorithm>
#include <cstring>

#include "display/cycle_ranges.h"
#include "display/palette_commands.h"
#include "files/image_file.h"
#include "files/pcx_file.h"
#include "files/pcx_header.h"
#include "page/page_document.h"
#include "page/page_window.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

namespace {
constexpr char kIoError[] = "I/O eRROr.";
constexpr char kNoMessage[] = "";

int clampedTransparent(const BitmapHeader& header) {
  return std::min<int>(header.transparentColour, pixelLayout.colourCount - 1);
}

// The page at start-up is the screen's size; it grows at once to hold a picture larger than
// that (a smaller one keeps the screen-sized page). The reader then writes picture rows
// through the page's load mode, on a page cleared to the transparent colour.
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

bool startsAsPcx(int file) {
  uint8_t first = 0;
  const int32_t got = dosRead(file, &first, 1);
  const bool pcx = lastCriticalError() == 0 && got == 1 && first == PCX_MAKER;
  dosSeek(file, 0, DOS_SEEK_SET);
  lastCriticalError();
  return pcx;
}

// The reader's failure as the alert's second line; nullptr when the picture was read. A
// critical error on the way is a failure whatever the reader says.
const char* readPcx(int file, ImageFileInfo& info, PaletteEntry* palette) {
  const int result = readPcxFile(file, info, palette, takePictureSize);
  return result == PCX_OK && lastCriticalError() == 0 ? nullptr : kNoMessage;
}

const char* readIff(int file, ImageFileInfo& info, PaletteEntry* palette) {
  readImageFile(file, info, palette, takePictureSize, nullptr);
  IffResult result = takeReadResult();
  if (lastCriticalError() != 0) result = iff::DosError;
  return result == iff::Done ? nullptr : iffResultMessage(result);
}
}  // namespace

const char* loadPictureAtStartup(const char* name) {
  lastCriticalError();
  const int file = dosOpen(name, DOS_READ);
  if (lastCriticalError() != 0 || file < 0) {
    if (file >= 0) dosClose(file);
    return kIoError;  // a file that no longer opens is reported like any failed open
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
  const char* failure = startsAsPcx(file) ? readPcx(file, info, palette) : readIff(file, info, palette);
  pageNormalMode();
  dosClose(file);
  if (failure) return failure;
  paletteRemember();
  cycleRangesSet(ranges);
  std::memcpy(picture.palette, palette, sizeof palette);
  picture.backgroundColour = uint16_t(std::min<int>(info.transparentColour, pixelLayout.colourCount - 1));
  clearChanged();
  return nullptr;
}
