// Loading and saving the custom brush: its image, its mask (from the file's mask plane or
// from the transparent colour) and its handle. A loaded brush replaces a picked-up one
// whole, base copy and all, and brings the ranges that "fROm bRUSh" puts back.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "brush/custom_brush.h"
#include "brush/perspective.h"
#include "display/colour_cycling.h"
#include "display/palette_slots.h"
#include "files/load_save_parts.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/brush_select.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

namespace {

int lastColour() { return pixelLayout.colourCount - 1; }

bool brushHeaderCheck(ImageFileInfo& info, const BitmapHeader& header) {
  const Rect& screen = picture.screenRect;
  if (header.w > screen.w || header.h > screen.h) {
    alertBrushLargerThanScreen();
    loadSave.userTold = true;
    return true;
  }
  const int depth = pixelLayout.planeCount + pixelLayout.bitsPerPixel - 1;
  if (header.nPlanes > depth) {
    loadSave.userTold = true;
    if (!askBrushColours(header.nPlanes)) return true;
  }
  customBrushRelease();
  Brush& b = brushes.custom;
  // One segment for the mask: a file's mask plane is read straight into it.
  Raster& mask = customBrush.mask;
  if (rasterAlloc(b.image, pixelLayout.planeCount, header.w, header.h) != 0 ||
      rasterAllocMask(mask, 1, header.w, header.h) != 0) {
    rasterFree(&b.image);
    loadSave.brushNoMemory = true;
    return true;
  }
  b.mask = &mask;
  info.raster = &b.image;
  info.mask = mask.planeBase[0];
  return false;
}

// Handle, transparent colour and mask as the file has them; then the brush is the one
// drawn with.
void takeBrush(const ImageFileInfo& info) {
  Brush& b = brushes.custom;
  const bool grabbed = info.flags & IMF_HANDLE;
  b.handleX = grabbed ? info.handleX : int16_t(b.image.bounds.w / 2);
  b.handleY = grabbed ? info.handleY : int16_t(b.image.bounds.h / 2);
  b.transparentColour = uint8_t(std::min<int>(info.transparentColour, lastColour()));
  b.pickedAt = Point{};  // a brush from a file tiles from the page's corner
  b.colourless = false;
  if (info.masking == MASK_TRANSPARENT) {
    rebuildBrushMask();
  } else if (info.masking != MASK_PLANE) {
    rasterFill(customBrush.mask, lastColour());
  }
  requestBrush(kCustomBrush);
  rebuildBrush(true);
  perspSpacingFromBrush();
}

void readBrush(const char* name, const WorkPalette& work) {
  std::memcpy(customBrush.ranges, paletteState.cycleRanges, sizeof customBrush.ranges);
  ImageFileInfo info;
  info.raster = &brushes.custom.image;
  info.ranges = customBrush.ranges;
  info.rangeCount = CYCLE_RANGE_COUNT;
  loadSave.userTold = false;
  loadSave.brushNoMemory = false;
  uint16_t critical = 0;
  const int file = openToRead(name, critical);
  if (file < 0) return alertOpenFailed(critical);
  BusyPointer busy;
  const char* failure = readImageAs(file, info, work.entries(), brushHeaderCheck, nullptr, nullptr);
  dosClose(file);
  paletteSlotSave(PALETTE_SLOT_BRUSH, work.entries());
  if (!failure) return takeBrush(info);
  if (loadSave.userTold) return;
  if (!loadSave.brushNoMemory) return alertCantLoad(failure);
  alertMemoryLoadBrush();
  requestBrush(brushes.lastSelector);
}

ImageFileInfo brushInfo() {
  const Brush& b = brushes.custom;
  ImageFileInfo info;
  info.flags = IMF_HANDLE | IMF_CMAP_READ | IMF_RANGES;
  info.raster = &brushes.custom.image;
  info.width = b.image.bounds.w;
  info.masking = MASK_TRANSPARENT;
  info.transparentColour = b.transparentColour;
  info.handleX = b.handleX;
  info.handleY = b.handleY;
  info.pageWidth = picture.screenRect.w;
  info.pageHeight = picture.screenRect.h;
  info.ranges = paletteState.cycleRanges;
  info.rangeCount = CYCLE_RANGE_COUNT;
  return info;
}

}  // namespace

void commandLoadBrush(uint16_t) {
  removeFeedback();
  WorkPalette work;
  FileRequest request;
  request.title = "lOAd bRUSh";
  request.kind = FILE_BRUSH;
  if (!loadSaveHooks.openRequester || !loadSaveHooks.openRequester(request)) return;
  CycleSuspended still;
  readBrush(request.name, work);
}

void commandSaveBrush(uint16_t) {
  removeFeedback();
  if (!customBrushExists()) return alertNeedCustomBrush();
  FileRequest request;
  request.title = "sAVe bRUSh";
  request.kind = FILE_BRUSH;
  copyName(request.name, sizeof request.name, loadSave.brushFileName);
  if (!loadSaveHooks.saveRequester || !loadSaveHooks.saveRequester(request)) return;
  WorkPalette work;
  CycleSuspended still;
  ImageWrite w{brushInfo(), work.entries(), fileTypes.brush == FILE_TYPE_PCX};
  if (!saveFile(request.name, false, w)) return;
  copyName(loadSave.brushFileName, sizeof loadSave.brushFileName, request.name);
}
