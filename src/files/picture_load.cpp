// Loading a picture into the page: the file's header decides the page size and asks the
// questions, the pixels land in the page, and the file's colours, ranges and transparent
// colour become the picture's.
#include <algorithm>
#include <cstdio>

#include "brush/perspective.h"
#include "display/cycle_ranges.h"
#include "display/palette_commands.h"
#include "files/file_channel.h"
#include "files/load_save_parts.h"
#include "files/pcx_file.h"
#include "page/page_document.h"
#include "page/page_window.h"
#include "page/spare_page.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "platform/fatal_exit.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

namespace {

int lastColour() { return pixelLayout.colourCount - 1; }
int clampedColour(int c) { return std::min(c, lastColour()); }

// The file's size when the page can take it; asked unless the page or the picture is
// the screen's size or only the raster's padding differs. Beside a spare page (which has
// the page's size) the page never shrinks and does not grow either: the picture is loaded
// clipped.
void matchPageSize(int w, int h) {
  const Rect& page = picture.pageRect;
  if (sparePage.spareExists) {
    w = std::max<int>(w, page.w);
    h = std::max<int>(h, page.h);
  }
  if (w == page.w && h == page.h) return;
  if (sparePage.spareExists) return alertDeleteSpareFirst();
  const Rect& screen = picture.screenRect;
  const bool pageIsScreen = page.w == screen.w && page.h == screen.h;
  const bool pictureIsScreen = w == screen.w && h == screen.h;
  const bool onlyPadding = w == picture.requestedWidth && h == page.h;
  if (!pageIsScreen && !pictureIsScreen && !onlyPadding && !askMatchPageSize()) return;
  const int result = pageSetSize(w, h, picture.page.planeCount, false);
  if (result == PAGE_NONE) fatalExit(kFatalNoMemory);
  if (result != PAGE_OK) alertMemoryLoadPicture();
}

bool pictureHeaderCheck(ImageFileInfo& info, const BitmapHeader& header) {
  const int depth = picture.page.planeCount + pixelLayout.bitsPerPixel - 1;
  if (header.nPlanes > depth) {
    loadSave.userTold = true;
    if (!askPictureColours(header.nPlanes)) return true;
  }
  matchPageSize(header.w, header.h);
  info.mask = 0;
  // Without a mask plane the stencil goes, unless the spare page has its own switched on;
  // a mask plane of the page's size becomes the stencil.
  if (header.masking != MASK_PLANE) {
    if (!sparePage.spareView.state[kSpareStencilByte] && rasterHasMemory(stencilState.stencil)) discardStencil();
  } else if (header.w != picture.page.bounds.w || header.h != picture.page.bounds.h) {
    alertWrongSizeStencil();
  } else if (Raster* stencil = createStencil()) {
    info.mask = stencil->planeBase[0];
    setStencilOn(true);
  }
  if (!rasterHasMemory(picture.page)) return true;
  rasterFill(picture.page, clampedColour(header.transparentColour), true);
  // The reader writes picture rows; a picture in the page file gets them through its window.
  info.raster = &pageLoadMode();
  return false;
}

// The raster's padding right of a narrower picture takes the transparent colour (a picture
// narrower than the screen is not in the page file: its rows are all in the page).
void fillRightOfPicture(const ImageFileInfo& info) {
  Raster& page = picture.page;
  if (info.width >= page.bounds.w || !rasterHasMemory(page) || picture.pageOnDisk) return;
  const uint16_t* pattern = colourPattern[clampedColour(info.transparentColour)];
  const int rows = std::min<int>(info.height, page.bounds.h);
  for (int y = 0; y < rows; ++y) spanFill(page, info.width, page.bounds.w - 1, y, pattern);
}

void takeName(const char* name) {
  if (name[0] == '_') name = kDefaultPictureName;
  copyName(picture.pictureName, sizeof picture.pictureName, name);
}

void apply(const ImageFileInfo& info, const PaletteEntry* palette, const CycleRange* ranges) {
  // The record the file's MVPS chunk was read into (the settings as they were without one).
  perspective = *info.perspective;
  perspApply();
  paletteRemember();
  cycleRangesSet(ranges);
  paletteApply(palette);
  picture.backgroundColour = uint16_t(clampedColour(info.transparentColour));
  clearChanged();
}

// The format the file turned out to have is the one a later Save writes.
void rememberFormat(bool pcx) {
  if (pcx) fileTypes.picture = FILE_TYPE_PCX;
  if (!pcx && fileTypes.picture == FILE_TYPE_PCX) fileTypes.picture = FILE_TYPE_IFF;
}

bool readPicture(const char* name, const WorkPalette& work) {
  CycleRange ranges[CYCLE_RANGE_COUNT];
  cycleRangesDefault(ranges, pixelLayout.colourCount);
  ImageFileInfo info;
  info.flags = IMF_CMAP_READ;
  info.raster = &picture.page;
  info.ranges = ranges;
  info.rangeCount = CYCLE_RANGE_COUNT;
  PerspectiveSettings loaded = perspective;
  info.perspective = &loaded;
  loadSave.userTold = false;
  uint16_t critical = 0;
  const int file = openToRead(name, critical);
  if (file < 0) {
    alertOpenFailed(critical);
    return false;
  }
  bool pcx = false;
  BusyPointer busy;
  const char* failure = readImageAs(file, info, work.entries(), pictureHeaderCheck, nullptr, &pcx);
  pageNormalMode();
  dosClose(file);
  if (failure) {
    if (!loadSave.userTold) alertCantLoad(failure);
    return false;
  }
  fillRightOfPicture(info);
  takeName(name);
  rememberFormat(pcx);
  apply(info, work.entries(), ranges);
  return true;
}

}  // namespace

const char* readImageAs(int file, ImageFileInfo& info, PaletteEntry* palette,
                        ImageHeaderCheck check, ThumbnailRect* thumb, bool* wasPcx) {
  const bool pcx = fileStartsAsPcx(file);
  if (wasPcx) *wasPcx = pcx;
  const char* failure = nullptr;
  if (pcx) {
    failure = readPcxFile(file, info, palette, check) == PCX_OK ? nullptr : "";
  } else {
    readImageFile(file, info, palette, check, thumb);
    const IffResult result = takeReadResult();
    if (result != iff::Done) failure = iffResultMessage(result);
  }
  if (!failure && criticalErrorSince() != 0) failure = pcx ? "" : iffResultMessage(iff::DosError);
  return failure;
}

bool loadPicture(const char* name, bool skipQuestion) {
  WorkPalette work;
  if (!skipQuestion && picture.changed && !askSaveBeforeLoading()) return false;
  FileRequest request;
  request.title = "lOAd pICTURe";
  request.kind = FILE_PICTURE;
  PlaceKeeper place;
  if (!name) {
    if (!loadSaveHooks.openRequester || !loadSaveHooks.openRequester(request)) return false;
    name = request.name;
  }
  const bool loaded = readPicture(name, work);
  if (loaded) place.keep();
  if (loadSaveHooks.screenRedraw) loadSaveHooks.screenRedraw();
  return loaded;
}

bool loadNamedPicture(const char* name) { return loadPicture(name, true); }

const char* readFileHeader(const char* name, ImageFileInfo& info, PaletteEntry* palette,
                           ThumbnailRect* thumb) {
  uint16_t critical = 0;
  const int file = openToRead(name, critical);
  if (file < 0) return openFailureText(critical);
  const char* failure = readImageAs(file, info, palette, nullptr, thumb, nullptr);
  dosClose(file);
  return failure;
}
