// Loading and saving the stencil: an IFF file whose only plane is the mask plane, of the
// page raster's size. A loaded stencil is the stencil and is switched on. Pictures carry
// the stencil in use as their mask plane.
#include <cstdint>

#include "display/colour_cycling.h"
#include "files/image_file_save.h"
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
// Why stencilHeaderCheck refused the file: its bool answer can only say that it did.
// alertLoadFailure reads it afterwards.
uint8_t loadReason = REASON_NONE;

// Answers true to refuse the file. The stencil is created only after the mask and size tests pass,
// so a file of the wrong kind or size leaves the present stencil alone.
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
  // The reader puts the mask plane straight into the new stencil's memory, with no copy
  // afterwards.
  info.mask = stencil->planeBase[0];
  return false;
}

void alertLoadFailure(const char* failure) {
  switch (loadReason) {
    case REASON_WRONG_SIZE: return alertWrongSizeStencil();
    case REASON_NO_MEMORY: return alertMemoryLoadStencil();
    case REASON_NOT_STENCIL: return alertNotStencilFile();
    // The header was accepted or never reached, so the reader's own text tells what went wrong.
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

// Sets both mask fields together: MASK_PLANE goes with a plane to write, MASK_NONE with 0.
void stencilAsMaskPlane(ImageFileInfo& info) {
  const Raster* stencil = stencilForSave();
  info.masking = stencil ? MASK_PLANE : MASK_NONE;
  info.mask = stencil ? stencil->planeBase[0] : uint16_t(0);
}

void commandLoadStencil(uint16_t) {
  commit(false);
  // With chunky256 pixels a stencil is refused while the fixed background is active.
  if (pixelLayout.chunky256 && backgroundActive()) return alertStencilAndBackground();
  if (stencilAvailable() != 0) return;
  FileRequest request;
  request.title = "lOAd sTENCIl";
  request.kind = FILE_STENCIL;
  if (!loadSaveHooks.openRequester || !loadSaveHooks.openRequester(request)) return;
  Raster description = maskOnly(picture.page);
  ImageFileInfo info;
  info.raster = &description;
  // A reason left from an earlier load would otherwise choose the alert for a different failure in
  // this one.
  loadReason = REASON_NONE;
  uint16_t critical = 0;
  const int file = openToRead(request.name, critical);
  if (file < 0) return alertOpenFailed(critical);
  const char* failure = nullptr;
  {
    // The inner block ends the busy pointer and the cycling pause before an alert can appear.
    BusyPointer busy;
    CycleSuspended still;
    failure = readImageAs(file, info, nullptr, stencilHeaderCheck, nullptr, nullptr);
  }
  dosClose(file);
  // The stencil is switched on only once the whole file has been read.
  if (!failure) return setStencilOn(true);
  alertLoadFailure(failure);
}

void commandSaveStencil(uint16_t) {
  commit(false);
  // Works on the stencil raster itself, not on stencilForSave() as pictures do; having memory is
  // the only condition tested here.
  Raster& stencil = stencilState.stencil;
  if (!rasterHasMemory(stencil)) return alertNoStencil();
  FileRequest request;
  request.title = "sAVe sTEBCIl";
  request.kind = FILE_STENCIL;
  copyName(request.name, sizeof request.name, loadSave.stencilFileName);
  if (!loadSaveHooks.saveRequester || !loadSaveHooks.saveRequester(request)) return;
  Raster description = maskOnly(stencil);
  ImageFileInfo info;
  info.raster = &description;
  info.width = picture.page.bounds.w;
  info.pageWidth = picture.screenRect.w;
  info.pageHeight = picture.screenRect.h;
  info.masking = MASK_PLANE;
  // The description has no planes, so the mask is the only plane offered to the writer.
  info.mask = stencil.planeBase[0];
  uint16_t critical = 0;
  IffResult result = iff::Ok;
  {
    BusyPointer busy;
    CycleSuspended still;
    result = saveImageFile(request.name, info, nullptr, false, &critical);
  }
  // A file that could not be created is told apart because its alert takes the critical error, not
  // the IFF result's text.
  if (result == iff::NoFile) return alertCreateFailed(critical);
  if (result != iff::Ok) return alertCantSave(iffResultMessage(result));
  // Remembered only after a good save, and proposed the next time.
  copyName(loadSave.stencilFileName, sizeof loadSave.stencilFileName, request.name);
}
