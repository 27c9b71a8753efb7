/*
 * Draws the brush on the screen for a while and puts the picture back afterwards. showGhost saves
 * the covered area in the brush before stamping, and hideGhost copies it back; when that memory is
 * refused, both draw the same XOR outline, so the second drawing cancels the first. moveGhost
 * composes the move in a scratch raster or, failing that, hides and shows. The brush's flags,
 * shownRect and underImage carry the state between calls.
 */
#include "paint/ghost.h"

#include <algorithm>
#include <cstdlib>

#include "paint/mode_routines.h"
#include "paint/mode_stamp.h"
#include "paint/paint_mode.h"
#include "paint/scratch_raster.h"
#include "paint/stamp.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "paint/symmetry.h"
#include "raster/pixel_layout.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"

namespace {

bool empty(const Rect& r) { return !rectNonEmpty(&r); }

constexpr uint32_t kMaxUnionBytes = 65248;
constexpr int kMinScratchWidth = 17;
constexpr int kNearMove = 16;

// The screen area the ghost of a placement needs: whole storage units inside the view.
Rect savedArea(const Rect& place) {
  Rect r;
  if (!rectIntersect(&r, storageUnits(place), &surface.visible)) return Rect{};
  return r;
}

void copyFromScreen(const Rect& area, Raster& dst, int dx, int dy) {
  rasterCopyAligned(surfaceRaster(), area.x + surface.offsetX, area.y + surface.offsetY, dst, dx, dy, area.w,
                    area.h, false);
}

void copyToScreen(Raster& src, int sx, int sy, const Rect& area) {
  rasterCopyAligned(src, sx, sy, surfaceRaster(), area.x + surface.offsetX, area.y + surface.offsetY, area.w,
                    area.h, false);
}

// Without memory for the under-image: the brush's outline in complement, drawn again to go.
void outline(const Rect& place) {
  Rect r;
  if (!rectIntersect(&r, place, &surface.visible)) return;
  Raster& screen = surfaceRaster();
  const uint16_t* pattern = colourPattern[complementColour()];
  const int x1 = r.x + surface.offsetX, x2 = x1 + r.w - 1;
  const int y1 = r.y + surface.offsetY, y2 = y1 + r.h - 1;
  spanXor(screen, x1, x2, y1, pattern);
  // On a rectangle one row high a second XOR would erase the first, so the bottom row is drawn
  // only when it is another row; the columns leave out the corners for the same reason.
  if (y2 > y1) spanXor(screen, x1, x2, y2, pattern);
  if (y2 - y1 < 2) return;
  columnXor(screen, x1, y1 + 1, y2 - 1, pattern);
  if (x2 > x1) columnXor(screen, x2, y1 + 1, y2 - 1, pattern);
}

void drawOnScreen(Brush& brush) {
  // The earlier setting is put back, not simply cleared, so a caller that had already silenced the
  // alerts keeps them silent.
  const bool quiet = modeAlertsQuiet;
  modeAlertsQuiet = true;
  modeStamp(brush, surfaceRaster(), surface.offsetX, surface.offsetY, surface.visible);
  modeAlertsQuiet = quiet;
}

// The ghost moved inside one scratch raster holding both places, put on the screen at once.
bool moveInScratch(Brush& brush, const Rect& oldArea, const Rect& newArea) {
  // Protected pixels are put back on the screen itself: the stencil hides, then shows.
  if (stencilActive()) return false;
  Rect both = oldArea;
  rectUnion(&both, newArea);
  if (empty(both)) return false;
  const uint32_t bytes = uint32_t(rowBytes(std::max<int>(both.w, kMinScratchWidth))) * uint32_t(both.h) *
                         uint32_t(pixelLayout.planeCount);
  if (bytes > kMaxUnionBytes) return false;
  Raster work;
  if (!scratchRaster(work, std::max<int>(both.w, kMinScratchWidth), both.h)) return false;
  Raster under;
  // Both allocations come before the first change to the screen or the brush, so a false return
  // leaves the old ghost whole for the caller to hide.
  if (!empty(newArea) && rasterAlloc(under, pixelLayout.planeCount, newArea.w, newArea.h) != 0) return false;
  copyFromScreen(both, work, 0, 0);
  // Laying the old under-image over the copied screen takes the old ghost out. Only then can the
  // new under-image be cut from it, and only after that may the brush be stamped, or a ghost would
  // be saved as picture.
  if (!empty(oldArea)) {
    rasterCopyAligned(brush.underImage, 0, 0, work, oldArea.x - both.x, oldArea.y - both.y, oldArea.w, oldArea.h,
                      false);
  }
  if (!empty(newArea)) {
    rasterCopyAligned(work, newArea.x - both.x, newArea.y - both.y, under, 0, 0, newArea.w, newArea.h, false);
  }
  modeStamp(brush, work, -both.x, -both.y, both);
  copyToScreen(work, 0, 0, both);
  rasterMove(under, brush.underImage);
  brush.shownRect = newArea;
  return true;
}

void notifyMove(const Rect& before, const Rect& after) {
  // The distances across and down are added: 10 across and 6 down give 16 and one joined area, 10
  // and 7 give 17 and two separate ones.
  const int moved = std::abs(after.x - before.x) + std::abs(after.y - before.y);
  if (moved <= kNearMove) {
    Rect both = before;
    rectUnion(&both, after);
    damageNotify(both);
    return;
  }
  damageNotify(before);
  damageNotify(after);
}

}  // namespace

void showGhost(Brush& brush) {
  // Showing twice would save the ghost itself as the screen beneath it.
  if (brush.flags & BF_GHOST_SHOWN) return;
  brush.flags |= BF_GHOST_SHOWN;
  brush.shownRect = savedArea(brush.placeRect);
  const Rect& area = brush.shownRect;
  // A ghost wholly out of view needs no memory and counts as saved, so it does not fall back to
  // the outline.
  const bool saved = empty(area) ||
                     rasterAlloc(brush.underImage, pixelLayout.planeCount, area.w, area.h) == 0;
  if (!saved) {
    brush.flags |= BF_GHOST_UNSAVED;
    outline(brush.placeRect);
    return;
  }
  if (!empty(area)) copyFromScreen(area, brush.underImage, 0, 0);
  drawOnScreen(brush);
}

void hideGhost(Brush& brush) {
  if (!(brush.flags & BF_GHOST_SHOWN)) return;
  if (brush.flags & BF_GHOST_UNSAVED) {
    outline(brush.placeRect);
    surfaceShown(brush.placeRect);
  } else if (!empty(brush.shownRect) && rasterHasMemory(brush.underImage)) {
    copyToScreen(brush.underImage, 0, 0, brush.shownRect);
    surfaceShown(brush.shownRect);
  }
  rasterFree(&brush.underImage);
  brush.flags = uint8_t(brush.flags & ~(BF_GHOST_SHOWN | BF_GHOST_UNSAVED));
}

void moveGhost(int x, int y) {
  Brush& brush = currentBrush();
  // Tile symmetry would repeat the ghost over the picture.
  if (symmetry.tileActive) {
    hideGhost(brush);
    return;
  }
  const Rect before = brush.placeRect;
  if (!(brush.flags & BF_GHOST_SHOWN)) {
    placeBrush(brush, x, y);
    showGhost(brush);
    notifyMove(before, brush.placeRect);
    return;
  }
  const Rect oldArea = brush.shownRect;
  placeBrush(brush, x, y);
  const bool moved = !(brush.flags & BF_GHOST_UNSAVED) && moveInScratch(brush, oldArea, savedArea(brush.placeRect));
  if (!moved) {
    // hideGhost redraws an unsaved outline at placeRect, so the old place is put back for the hide
    // and the new one for the show.
    const Rect now = brush.placeRect;
    brush.placeRect = before;
    hideGhost(brush);
    brush.placeRect = now;
    showGhost(brush);
  }
  notifyMove(before, brush.placeRect);
}
