// Saving the page as a picture file, IFF or PCX, with the picture's palette and ranges.
#include <cstdio>
#include <cstring>

#include "brush/perspective.h"
#include "display/colour_cycling.h"
#include "files/load_save_parts.h"
#include "page/page_document.h"
#include "page/page_window.h"
#include "text/info_bar.h"

namespace {

// Switches the page into its save mode, so the caller must go back with pageNormalMode() once the
// file is written.
ImageFileInfo pictureInfo() {
  ImageFileInfo info;
  info.flags = IMF_CMAP_READ | IMF_RANGES;
  info.raster = &pageSaveMode();  // picture rows, through the page file's window if need be
  info.width = picture.requestedWidth;
  info.pageWidth = picture.screenRect.w;
  info.pageHeight = picture.screenRect.h;
  stencilAsMaskPlane(info);
  info.transparentColour = uint8_t(picture.backgroundColour);
  info.ranges = paletteState.cycleRanges;
  info.rangeCount = CYCLE_RANGE_COUNT;
  info.perspective = &perspective;
  return info;
}

}  // namespace

bool savePicture(const char* givenName) {
  FileRequest request;
  request.title = "sAVe pICTURe";
  request.kind = FILE_PICTURE;
  copyName(request.name, sizeof request.name, givenName ? givenName : picture.pictureName);
  PlaceKeeper place;
  // A null name means asking, with the current name proposed. Cancelling returns before
  // pictureInfo() has changed the page's mode.
  if (!givenName && (!loadSaveHooks.saveRequester || !loadSaveHooks.saveRequester(request))) {
    return false;
  }
  WorkPalette work;
  CycleSuspended still;
  ImageWrite w{pictureInfo(), work.entries(), fileTypes.picture == FILE_TYPE_PCX};
  const bool backup = loadSaveHooks.backupWanted && loadSaveHooks.backupWanted();
  const bool saved = saveFile(request.name, backup, w);
  // Comes before the test of `saved`, because a failed save must leave save mode as well.
  pageNormalMode();
  if (!saved) return false;
  // The name is taken and the changes cleared only after a successful save, so a failed one leaves
  // the picture marked as changed under its old name.
  copyName(picture.pictureName, sizeof picture.pictureName, request.name);
  place.keep();
  barRedraw();
  clearChanged();
  return true;
}
