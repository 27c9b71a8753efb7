/*
 * Finds room for the screen pixels that an open pull-down and its sub-menu cover, and copies them
 * out and back. Taking storage tries three places in turn, each for both boxes together, and
 * records the one that worked in menuState.savePlace. Release reads that field to decide whether
 * there are rasters to free. Storage has to be taken before the first save, and a restore needs
 * the same area as its save.
 */
#include "input/menu_save_under.h"

#include "display/screen_formats.h"
#include "display/screen_state.h"
#include "input/menu_records.h"
#include "platform/fatal_exit.h"
#include "raster/pixel_layout.h"
#include "raster/raster_copy.h"

namespace {

constexpr uint32_t kVideoSegmentBytes = 0x10000;
// Taller boxes keep off the off-screen memory however much of it there is.
constexpr int kOffScreenTallest = 320;

// A save area keeps whole bytes at the screen's pixel-in-byte position.
int saveWidth(int w) { return w + pixelLayout.pixelsPerByte; }

// Builds a raster over memory it does not own. All four plane entries get the screen's first plane
// base, and `offset` is where the rows begin in that segment.
void describeOffScreen(Raster& r, const Raster& screen, int w, int h, uint32_t offset) {
  rasterClear(r);
  r.flags = uint16_t(screen.flags & (RF_PLANE_PORTS | RF_PLANE_LATCH));
  r.rowBytes = rowBytes(w);
  r.bounds = Rect{0, 0, int16_t(w), int16_t(h)};
  r.planeCount = screen.planeCount;
  for (int p = 0; p < 4; ++p) r.planeSeg[p] = r.planeBase[p] = screen.planeBase[0];
  r.dataOffset = uint16_t(offset);
  r.rowsPerBlock = uint16_t(h);
}

// Video memory after the screen's rows, on formats whose mode flags offer it.
bool takeOffScreen(int pullW, int pullH, int subW, int subH) {
  const Raster& screen = screenState.screen;
  if (!(modeFlags(screenState.format) & MF_OFFSCREEN)) return false;
  // A box of exactly 320 lines is refused too.
  if (pullH >= kOffScreenTallest || subH >= kOffScreenTallest) return false;
  const uint32_t first = uint32_t(screen.rowBytes) * uint32_t(screen.bounds.h);
  const uint32_t pullBytes = uint32_t(rowBytes(pullW)) * uint32_t(pullH);
  const uint32_t subBytes = uint32_t(rowBytes(subW)) * uint32_t(subH);
  // Both areas must end within 64 KB, as dataOffset has 16 bits. With 80-byte rows and 350 lines
  // the screen takes 28000 bytes, which leaves 37536 for the two.
  if (first + pullBytes + subBytes > kVideoSegmentBytes) return false;
  describeOffScreen(menuState.pullDownSave, screen, pullW, pullH, first);
  describeOffScreen(menuState.subMenuSave, screen, subW, subH, first + pullBytes);
  return true;
}

bool allocateBoth(int pullW, int pullH, int subW, int subH, bool emsOnly) {
  const int planes = screenState.screen.planeCount;
  if (rasterAllocate(menuState.pullDownSave, planes, pullW, pullH, emsOnly, emsOnly, false) == 0 &&
      rasterAllocate(menuState.subMenuSave, planes, subW, subH, emsOnly, emsOnly, false) == 0) {
    return true;
  }
  // The first allocation may have succeeded before the second failed, so both are freed and the
  // next attempt starts afresh.
  rasterFree(&menuState.pullDownSave);
  rasterFree(&menuState.subMenuSave);
  return false;
}

bool takeExpanded(int pullW, int pullH, int subW, int subH) {
  // The placement switch is shared with other allocations, so it is put back whether or not the
  // attempt succeeds.
  const bool kept = rasterPlacement.emsPlacement;
  rasterPlacement.emsPlacement = true;
  const bool taken = allocateBoth(pullW, pullH, subW, subH, true);
  rasterPlacement.emsPlacement = kept;
  return taken;
}

SaveUnderPlace take(int pullW, int pullH, int subW, int subH) {
  if (takeOffScreen(pullW, pullH, subW, subH)) return SaveUnderPlace::OffScreen;
  if (takeExpanded(pullW, pullH, subW, subH)) return SaveUnderPlace::Expanded;
  if (allocateBoth(pullW, pullH, subW, subH, false)) return SaveUnderPlace::Dos;
  return SaveUnderPlace::None;
}

}  // namespace

void menuSaveUnderTake(int pullDownW, int pullDownH, int subMenuW, int subMenuH) {
  // The old storage goes first, while savePlace still tells how it was taken.
  menuSaveUnderRelease();
  menuState.savePlace =
      take(saveWidth(pullDownW), pullDownH, saveWidth(subMenuW), subMenuH);
  if (menuState.savePlace == SaveUnderPlace::None) fatalExit(kFatalNoMemory);
}

void menuSaveUnderRelease() {
  // Off-screen storage is the screen's own memory: nothing to give back.
  if (menuState.savePlace != SaveUnderPlace::OffScreen) {
    rasterFree(&menuState.pullDownSave);
    rasterFree(&menuState.subMenuSave);
  }
  rasterClear(menuState.pullDownSave);
  rasterClear(menuState.subMenuSave);
  menuState.savePlace = SaveUnderPlace::None;
}

void menuSaveScreen(Raster& save, const Rect& area) {
  // The pixel position within the byte, by a mask that needs a power of two: x = 13 with 8 pixels
  // per byte gives 5. Screen and save area then agree in alignment, as the aligned copy needs.
  const int inByte = area.x & (pixelLayout.pixelsPerByte - 1);
  rasterCopyAligned(screenState.screen, area.x, area.y, save, inByte, 0, area.w, area.h, false);
}

void menuRestoreScreen(Raster& save, const Rect& area) {
  const int inByte = area.x & (pixelLayout.pixelsPerByte - 1);
  rasterCopyAligned(save, inByte, 0, screenState.screen, area.x, area.y, area.w, area.h, false);
}
