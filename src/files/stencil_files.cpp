// Loading and saving the stencil: an IFF file whose only plane is the mask plane, of the
// page raster's size. A loaded stencil is the stencil and is switched on.
#include <cstdint>

#include "display/colour_cycling.h"
#include "files/load_save_parts.h"
#include "page/page_document.h"
#include "paint/fixed_background.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"

namespace {

enum : uint8_t { REASON_NONE, REASON_WRONG_SIZE, REASON_NO_MEMORY, REASON_NOT_STENCIL };
uint8_t loadReason = REASON_NONE;

bool stencilHeaderCheck(ImageFileInfo& info, const BitmapHeader& header) {
  if (header.masking != MASK_PLANE) {
    loadReason = REASON_NOT_STENCIL;
    return true;
  }
  const Rect& page = picture.page.bounds;
  if (header.w != page.w || header.h != page.h) {
    loadReason = REASON_WRONG_SIZE;
    return true;
  }
  Raster* stencil = createStencil();
  if (!stencil) {
    loadReason = REASON_NO_MEMORY;
    return true;
  }
  info.mask = stencil->planeBase[0];
  return false;
}

void alertLoadFailure(const char* failure) {
  switch (loadReason) {
    case REASON_WRONG_SIZE: return alertWrongSizeStencil();
    case REASON_NO_MEMORY: return alertMemoryLoadStencil();
    case REASON_NOT_STENCIL: return alertNotStencilFile();
    default: return alertCantLoad(failure);
  }
}

// The page raster's description without planes of its own: only the mask is read.
Raster maskOnly(const Raster& like) {
  Raster r;
  rasterDescribe(r, like.bounds.w, like.bounds.h);
  r.planeCount = 0;
  return r;
}

}  // namespace

void commandLoadStencil(uint16_t) {
  commit(false);
  if (pixelLayout.chunky256 && backgroundActive()) return alertStencilAndBackground();
  if (stencilAvailable() != 0) return;
  FileRequest request;
  request.title = "lOAd sTENCIl";
  request.kind = FILE_STENCIL;
  if (!loadSaveHooks.openRequester || !loadSaveHooks.openRequester(request)) return;
  Raster description = maskOnly(picture.page);
  ImageFileInfo info;
  info.raster = &description;
  loadReason = REASON_NONE;
  uint16_t critical = 0;
  const int file = openToRead(request.name, critical);
  if (file < 0) return alertOpenFailed(critical);
  const char* failure = nullptr;
  {
    BusyPointer busy;
    CycleSuspended still;
    failure = readImageAs(file, info, nullptr, stencilHeaderCheck, nullptr, nullptr);
  }
  dosClose(file);
  if (!failure) return setStencilOn(true);
  alertLoadFailure(failure);
}

void commandSaveStencil(uint16_t) {
  commit(false);
  Raster& stencil = stencilState.stencil;
  if (!rasterHasMemory(stencil)) return alertNoStencil();
  FileRequest request;
  request.title = "sAVe sTEBCIl";
  request.kind = FILE_STENCIL;
  copyName(request.name, sizeof request.name, loadSave.stencilFileName);
  if (!loadSaveHooks.saveRequester || !loadSaveHooks.saveRequester(request)) return;
  Raster description = maskOnly(stencil);
  ImageWrite w{};
  w.info.raster = &description;
  w.info.width = picture.page.bounds.w;
  w.info.pageWidth = picture.screenRect.w;
  w.info.pageHeight = picture.screenRect.h;
  w.info.masking = MASK_PLANE;
  w.info.mask = stencil.planeBase[0];
  w.thumbnail = false;
  CycleSuspended still;
  if (!saveFile(request.name, false, w)) return;
  copyName(loadSave.stencilFileName, sizeof loadSave.stencilFileName, request.name);
}
