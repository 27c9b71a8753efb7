/*
 * Repeats a freshly painted block over the visible page in two passes on the screen raster.
 * tileCopy moves the block to screen coordinates, cuts it to one tile and to the view, then
 * horizontalPass fills the block's own rows from edge to edge. verticalPass must come second,
 * because it copies that finished strip up and down. tileRefresh is the gate that decides whether
 * any of this runs.
 */
#include "paint/tile_copy.h"

#include <algorithm>

#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/scratch_raster.h"
#include "paint/surface.h"
#include "paint/symmetry.h"
#include "raster/raster_address.h"
#include "raster/raster_copy.h"

namespace {

bool overlap(Rect* out, const Rect& a, const Rect& b) { return rectIntersect(out, a, &b); }

// The view's part of the screen that shows the page.
Rect screenClip() {
  const Rect& v = surface.visible;
  return Rect{int16_t(v.x + surface.offsetX), int16_t(v.y + surface.offsetY), v.w, v.h};
}

// The first lattice position that may reach the clip from `from` .. `from + size - 1`.
int firstPosition(int from, int size, int period, int clipStart) {
  // Needs a period above zero, or the loop never ends. With from 100, size 10, period 32 and
  // clipStart 0, p falls to -28, whose last pixel is -19, so the answer is 4.
  int p = from;
  while (clipStart < p) p -= period;
  if (clipStart >= p + size) p += period;
  return p;
}

void horizontalPass(Raster& screen, const Rect& s, const Rect& clip) {
  const int right = clip.x + clip.w - 1;
  for (int x0 = firstPosition(s.x, s.w, symmetry.tileWidth, clip.x); x0 <= right; x0 += symmetry.tileWidth) {
    Rect d;
    if (x0 == s.x || !overlap(&d, Rect{int16_t(x0), s.y, s.w, s.h}, clip)) continue;
    // A copy cut by the clip's left or top edge starts reading equally far inside the block, hence
    // the d.x - x0 offset.
    rasterCopy(screen, s.x + (d.x - x0), s.y + (d.y - s.y), screen, d.x, d.y, d.w, d.h);
  }
}

// Banked video memory cannot copy within itself across banks: through the temporary
// raster, whole when it is high enough, else row by row.
void copyRows(Raster& screen, Raster& temp, const Rect& from, int toY) {
  if (!(screen.flags & RF_BANKED)) {
    rasterCopy(screen, from.x, from.y, screen, from.x, toY, from.w, from.h);
    return;
  }
  const int step = temp.bounds.h >= from.h ? from.h : 1;
  for (int k = 0; k < from.h; k += step) {
    rasterCopy(screen, from.x, from.y + k, temp, 0, 0, from.w, step);
    rasterCopy(temp, 0, 0, screen, from.x, toY + k, from.w, step);
  }
}

void verticalPass(Raster& screen, Raster& temp, const Rect& s, const Rect& clip) {
  const int bottom = clip.y + clip.h - 1;
  for (int y0 = firstPosition(s.y, s.h, symmetry.tileHeight, clip.y); y0 <= bottom; y0 += symmetry.tileHeight) {
    Rect d;
    if (y0 == s.y || !overlap(&d, Rect{clip.x, int16_t(y0), clip.w, s.h}, clip)) continue;
    copyRows(screen, temp, Rect{clip.x, int16_t(s.y + (d.y - y0)), clip.w, d.h}, d.y);
  }
}

}  // namespace

void tileCopy(const Rect& r) {
  const Rect clip = screenClip();
  // No side exceeds the period, so neighbouring copies cannot overlap.
  Rect s{int16_t(r.x + surface.offsetX), int16_t(r.y + surface.offsetY),
         int16_t(std::min<int>(r.w, symmetry.tileWidth)), int16_t(std::min<int>(r.h, symmetry.tileHeight))};
  if (!overlap(&s, s, clip)) return;
  Raster temp;
  // Done before the pointer is hidden, so giving up here leaves nothing to restore.
  if (!scratchRaster(temp, clip.w, s.h) && !scratchRaster(temp, clip.w, 1)) return;
  Raster& screen = surfaceRaster();
  if (rasterAdapterHooks.pointerHide) rasterAdapterHooks.pointerHide(clip);
  horizontalPass(screen, s, clip);
  verticalPass(screen, temp, s, clip);
  if (rasterAdapterHooks.pointerShow) rasterAdapterHooks.pointerShow();
}

bool tileRefresh(const Rect& r) {
  if (!symmetry.tileActive || (toolState.currentFlags & TF_NO_PAINT)) return false;
  tileCopy(r);
  return true;
}
