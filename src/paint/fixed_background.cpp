/*
 * Takes a snapshot of the page and keeps two masks of what is painted over it afterwards.
 * fixBackground checks the format, makes room, commits pending painting and copies the page. From
 * then on markForeground and the erasing stamp keep the live mask up to date, while the stamp and
 * backgroundSpan bring snapshot pixels back. lockForeground adds the committed mask to the
 * stencil. The functions share backgroundState, whose backgroundFixed switch is separate from the
 * rasters, so that it can be turned off for a while without losing them.
 */
#include "paint/fixed_background.h"

#include <algorithm>

#include "page/page_document.h"
#include "page/spare_page.h"
#include "paint/brush.h"
#include "paint/line_routines.h"
#include "paint/masked_blit.h"
#include "paint/mode_routines.h"
#include "paint/stamp.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "paint/symmetry.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "platform/ems.h"
#include "raster/ems_placement.h"
#include "raster/far_span.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"

BackgroundState backgroundState;

namespace {

BackgroundState& bg = backgroundState;

// L: the largest page area that can be fixed at all, as its two factors; C: the largest
// that needs no expanded memory.
struct Limits {
  int32_t width;
  int32_t height;
  int32_t cheap;
};

Limits limits() {
  const int screenWidth = picture.screenRect.w;
  switch (pixelLayout.bitsPerPixel) {
    case 1:
      if (screenWidth <= 640) return {640, 800, pixelLayout.planeCount == 1 ? 640 * 480 : 640 * 200};
      // The height follows from the bytes in a row: a screen 800 wide has 100, which gives 655
      // rows. With a cheap area of 0, every page has to pass the expanded-memory check.
      return {screenWidth, 65504 / (screenWidth / 8), 0};
    case 2: return {640, 400, 320 * 400};
    case 4: return {320, 400, 320 * 200};
    default: return {320, 200, 0};
  }
}

int32_t pageArea() { return int32_t(picture.page.bounds.w) * picture.page.bounds.h; }

void showSwitches() {
  if (stencilSwitchesShown) stencilSwitchesShown();
}

void routinesAgain() {
  chooseLineRoutine();
  chooseStamp();
}

void releaseRasters() {
  for (Raster* r : {&bg.backgroundRaster, &bg.foregroundMask, &bg.committedForegroundMask}) {
    rasterFree(r);
    rasterClear(*r);
  }
  bg.foregroundMaskActive = false;
}

// The snapshot and both masks; false (nothing kept, the alert shown) when memory is short.
bool allocate() {
  const Raster& screen = *picture.screen;
  // Four screen planes' worth stays free for what comes after.
  const uint16_t reserve = dosAlloc(4 * rasterPlaneBytes(screen));
  if (!reserve) {
    alertMemoryBackground();
    return false;
  }
  // The placement switch covers the snapshot alone. The result is kept in ok, so that the switch
  // goes off again before the masks are allocated, whether or not the snapshot succeeded.
  rasterPlacement.emsPlacement = true;
  bool ok = rasterAllocLike(picture.page, bg.backgroundRaster) == 0;
  rasterPlacement.emsPlacement = false;
  ok = ok && rasterAlloc(bg.foregroundMask, 1, screen.bounds.w, screen.bounds.h) == 0;
  ok = ok && rasterAlloc(bg.committedForegroundMask, 1, picture.page.bounds.w, picture.page.bounds.h) == 0;
  if (ok) {
    bg.foregroundMaskActive = true;
    rasterFill(bg.foregroundMask, 0);
    rasterFill(bg.committedForegroundMask, 0);
  } else {
    releaseRasters();
    alertMemoryBackground();
  }
  // Given back on success and failure alike: it was held just to keep the rasters from using up
  // the memory.
  dosFree(reserve);
  return ok;
}

// Refused before anything is released: the combinations the format cannot have.
bool refused() {
  if (pixelLayout.chunky256 && rasterHasMemory(stencilState.stencil)) {
    alertStencilAndBackground();
    return true;
  }
  if (picture.pageOnDisk) {
    alertDiskPictureBackground();
    return true;
  }
  const Limits l = limits();
  // The areas are compared, not the sides: under a limit of 640 by 400 a page of 512 by 500
  // passes, both having 256000 pixels.
  if (pageArea() <= l.width * l.height) return false;
  const Rect& page = picture.page.bounds;
  if (page.w == picture.screenRect.w && page.h == picture.screenRect.h) {
    alertBackgroundFormat();
  } else {
    alertBackgroundPageSize(l.width, l.height);
  }
  return true;
}

// Expanded-memory pages short of what the snapshot needs, 0 when it can be had.
int32_t pagesShort() {
  if (pageArea() <= limits().cheap) return 0;
  uint16_t freePages = 0, totalPages = 0;
  // With no expanded memory active both counts stay 0, so a snapshot that needs pages is reported
  // short.
  if (expandedMemory.emsActive) emsPageCounts(&freePages, &totalPages);
  const int32_t needed = emsPagesFor(picture.page);
  if (freePages >= needed) return 0;
  const int32_t pageInEms = (picture.page.flags & RF_EMS) ? 1 : 2;
  return needed * pageInEms - freePages;
}

// The order matters: the old snapshot is released and a spare page in expanded memory goes to disk
// before the free pages are counted, so that their room can be used. backgroundFixed is set last,
// once the snapshot holds the page.
void fix() {
  releaseRasters();
  if (sparePage.spareExists && sparePage.spareKind == SPARE_EMS && spareToDisk() != 0) {
    alertBackgroundAndSpareEms();
    return;
  }
  const int32_t shortBy = pagesShort();
  if (shortBy > 0) {
    // Expanded memory comes in pages of 16 KB, so 4 missing pages are reported as 64.
    alertBackgroundEms(int(shortBy * 16));
    return;
  }
  if (symmetry.symmetryTile && symmetry.symmetryOn) {
    alertTileSymmetryBackground();
    setSymmetry(false);
  }
  // Painting not yet in the page has to get there before the copy, or the snapshot would lack it.
  commit(false);
  if (!allocate()) return;
  rasterCopy(picture.page, 0, 0, bg.backgroundRaster, 0, 0, picture.page.bounds.w, picture.page.bounds.h);
  bg.backgroundFixed = true;
}

// The committed mask's words ORed into the stencil: both are one plane of the page's
// size in the same form outside the 8-bit layout.
void orMaskIntoStencil() {
  Raster& from = bg.committedForegroundMask;
  Raster& to = stencilState.stencil;
  if (!rasterHasMemory(from)) return;
  // The shorter of the two rows limits the work, so neither raster is overrun.
  const uint16_t bytes = std::min(from.rowBytes, to.rowBytes);
  FarSpan mask, stencil;
  selectPlane(from, 0);
  selectPlane(to, 0);
  for (int y = 0; y < to.bounds.h; ++y) {
    const uint8_t* m = farSpanOpen(mask, from.planeSeg[0], rowOffset(from, y), bytes);
    uint8_t* s = farSpanOpen(stencil, to.planeSeg[0], rowOffset(to, y), bytes);
    // Pixels already in the stencil stay in it; the mask can add bits but not clear them.
    for (int i = 0; i < bytes; ++i) s[i] = uint8_t(s[i] | m[i]);
    farSpanWrite(stencil);
  }
}

}  // namespace

// Both flags count: ProtectionsOff clears backgroundFixed while the masks still exist.
bool foregroundMasksActive() { return bg.backgroundFixed && bg.foregroundMaskActive; }

// Null during previews, so rubber bands and the like leave no marks in the mask.
Raster* liveForegroundMask() { return foregroundMasksActive() && surface.permanent ? &bg.foregroundMask : nullptr; }

// The display and the drawing routines are brought up to date even after a refusal.
void fixBackground() {
  if (!refused()) fix();
  showSwitches();
  redrawView();
  routinesAgain();
}

// The commit comes first, while the masks and the snapshot still exist for painting that is
// pending.
void freeBackground() {
  commit(false);
  releaseRasters();
  bg.backgroundFixed = false;
  showSwitches();
  routinesAgain();
}

void lockForeground() {
  if (pixelLayout.chunky256) {
    alertStencilAndBackground();
    return;
  }
  if (!bg.backgroundFixed) {
    alertLockNeedsBackground();
    return;
  }
  // Asked before createStencil, after which a new stencil could not be told from an old one. A new
  // one is cleared; one that already fitted keeps its marks, and the painted pixels are added to
  // them.
  const bool existed = stencilFitsPage();
  Raster* stencil = createStencil();
  if (!stencil) return;
  if (!existed) rasterFill(*stencil, 0);
  setStencilOn(true);
  // Brings the committed mask up to the latest painting before it is read.
  commit(false);
  orMaskIntoStencil();
  setStencilOn(true);
}

void eraseToBackground(Brush& brush, Raster& target, int offsetX, int offsetY, const Rect& clip) {
  Rect r;
  if (!rectIntersect(&r, brush.placeRect, &clip)) return;
  const StampTarget t{brush, target, offsetX, offsetY, clip};
  // An ordinary brush blit, with its shape and place, is turned into a restoring one by changing
  // the operation and naming the snapshot as the source.
  MaskedBlit b = brushBlit(t, r);
  b.op = BLIT_BACKGROUND;
  b.background = &bg.backgroundRaster;
  b.foregroundMask = liveForegroundMask();
  b.stencil = stencilActive() ? &stencilState.stencil : nullptr;
  maskedBlit(b);
}

void backgroundSpan(int x1, int x2, int y) {
  const int n = x2 - x1 + 1;
  if (n <= 0) return;
  // The snapshot is addressed in page coordinates, the surface with its offset added: with an
  // offsetX of -40, page pixel 100 goes to surface column 60. The snapshot must exist, as nothing
  // here checks for it.
  rasterCopy(bg.backgroundRaster, x1, y, surfaceRaster(), x1 + surface.offsetX, y + surface.offsetY, n, 1);
}

void markForeground(int x1, int x2, int y, bool painted) {
  Raster* mask = liveForegroundMask();
  const int n = x2 - x1 + 1;
  if (!mask || n <= 0) return;
  // The last colour has all its bits set and colour 0 has none, so their patterns set or clear the
  // one-plane mask. With 16 colours the last is 15.
  const uint16_t* pattern = colourPattern[painted ? (pixelLayout.colourCount - 1) : 0];
  spanFill(*mask, x1 + surface.offsetX, x2 + surface.offsetX, y + surface.offsetY, pattern);
}

// Unlike freeBackground it commits nothing and refreshes nothing, as the page itself may be going.
void backgroundRelease() {
  releaseRasters();
  bg.backgroundFixed = false;
}

// The switches themselves, not their menu mark and letters: nothing is shown meanwhile.
ProtectionsOff::ProtectionsOff() : stencilOn(stencilState.stencilOn), backgroundFixed(bg.backgroundFixed) {
  stencilState.stencilOn = false;
  bg.backgroundFixed = false;
}

// Puts back what the guard found rather than turning both on, so guards can be nested. A change
// made to either switch during its life is lost.
ProtectionsOff::~ProtectionsOff() {
  stencilState.stencilOn = stencilOn;
  bg.backgroundFixed = backgroundFixed;
}
