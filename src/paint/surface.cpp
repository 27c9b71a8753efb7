/*
 * Drawing lands on the screen raster first and reaches the page raster later. Callers report what
 * they drew to damageNotify, which gathers it in one of two rectangles: commit copies the
 * permanent one to the page, undo swaps it, and erasePreview paints over the other. A cleared page
 * is a pending code until commit applies it to the page. Rectangles are in page coordinates, and
 * the offsets from surfaceSetView turn them into screen positions, so the view has to be set
 * first.
 */
#include "paint/surface.h"

#include <algorithm>

#include "input/input_events.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/fixed_background.h"
#include "paint/stencil.h"
#include "paint/surface_clear.h"
#include "paint/tile_copy.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"

WorkingSurface surface;
SurfaceHooks surfaceHooks;

namespace {

bool intersect(Rect* out, const Rect& a, const Rect& b) { return rectIntersect(out, a, &b); }

void screenChanged(const Rect& r) {
  if (surfaceHooks.screenChanged) surfaceHooks.screenChanged(r);
}

void fillPageFile(uint16_t colour) {
  if (!rasterAdapterHooks.pageFileFill) return;
  BusyPointer busy;
  rasterAdapterHooks.pageFileFill(colour);
}

// Pixels of a page rectangle on the screen, the pointer kept off them.
struct ScreenArea {
  Rect page;
  // The hide hook takes screen coordinates, so the offsets are added here. Copying is deleted so
  // that one hide is matched by one show.
  explicit ScreenArea(const Rect& r) : page(r) {
    if (rasterAdapterHooks.pointerHide) {
      rasterAdapterHooks.pointerHide(
          Rect{int16_t(r.x + surface.offsetX), int16_t(r.y + surface.offsetY), r.w, r.h});
    }
  }
  ScreenArea(const ScreenArea&) = delete;
  ScreenArea& operator=(const ScreenArea&) = delete;
  ~ScreenArea() {
    if (rasterAdapterHooks.pointerShow) rasterAdapterHooks.pointerShow();
  }
};

void fillOnScreen(const Rect& pageRect, uint16_t colour) {
  Rect r;
  if (!intersect(&r, pageRect, surface.visible)) return;
  Raster& screen = surfaceRaster();
  ScreenArea area(r);
  const int x1 = r.x + surface.offsetX;
  // spanFill takes the last pixel, not a width: x1 = 10 and w = 5 fill 10 to 14.
  for (int y = r.y; y < r.y + r.h; ++y) spanFill(screen, x1, x1 + r.w - 1, y + surface.offsetY, colourPattern[colour]);
  screenChanged(r);
}

// The block of a page rectangle between the screen and the page: to the page, from it, or
// exchanged.
enum class Move { ToPage, FromPage, Exchange };

// With a fixed background the live foreground mask moves with the screen and the committed
// one with the page.
void moveMasks(const Rect& r, Move move) {
  if (!foregroundMasksActive()) return;
  Raster& live = backgroundState.foregroundMask;
  Raster& committed = backgroundState.committedForegroundMask;
  const int sx = r.x + surface.offsetX, sy = r.y + surface.offsetY;
  // FromPage copies committed to live, ToPage copies live to committed, and Exchange swaps the
  // two, so an undone stroke takes its foreground bits along.
  if (move == Move::FromPage) {
    rasterCopyAligned(committed, r.x, r.y, live, sx, sy, r.w, r.h, false);
  } else {
    rasterCopyAlignedClipped(live, sx, sy, committed, r.x, r.y, r.w, r.h, move == Move::Exchange);
  }
}

void moveBlock(const Rect& pageRect, Move move) {
  Rect r;
  if (!intersect(&r, pageRect, surface.visible)) return;
  Raster& screen = surfaceRaster();
  Raster& page = picture.page;
  const int sx = r.x + surface.offsetX, sy = r.y + surface.offsetY;
  moveMasks(r, move);
  if (move == Move::FromPage) {
    rasterCopyAligned(page, r.x, r.y, screen, sx, sy, r.w, r.h, false);
    screenChanged(r);
    return;
  }
  rasterCopyAlignedClipped(screen, sx, sy, page, r.x, r.y, r.w, r.h, move == Move::Exchange);
  // ToPage leaves the screen as it was, so just the exchange is announced; both alter the page,
  // hence markChanged.
  if (move == Move::Exchange) screenChanged(r);
  markChanged();
}

// The visible part of the fixed background onto the screen, nothing of it painted.
void backgroundOnScreen(const Rect& pageRect) {
  Rect r;
  if (!intersect(&r, pageRect, surface.visible)) return;
  const int sx = r.x + surface.offsetX, sy = r.y + surface.offsetY;
  rasterCopy(backgroundState.backgroundRaster, r.x, r.y, surfaceRaster(), sx, sy, r.w, r.h);
  Raster& live = backgroundState.foregroundMask;
  if (rasterHasMemory(live)) {
    for (int y = sy; y < sy + r.h; ++y) spanFill(live, sx, sx + r.w - 1, y, colourPattern[0]);
  }
  screenChanged(r);
}

void commitPendingClear(bool forceDiskFill) {
  if (surface.pending == PENDING_CLEAR_BACKGROUND) {
    clearToBackground();
    markChanged();
    return;
  }
  if (surface.pending != PENDING_CLEAR) return;
  // False means that no stencil is in use or that the page is too wide for the row buffer; the
  // plain fill below then takes over.
  if (clearUnderStencil(surface.clearColour)) {
    markChanged();
    return;
  }
  const bool onDisk = picture.pageOnDisk;
  if (onDisk && forceDiskFill) {
    BusyPointer busy;
    rasterFill(picture.page, surface.clearColour, true);
  } else {
    rasterFill(picture.page, surface.clearColour, false);
    // The file fill is put off until a commit with forceDiskFill, which reads clearColour, so that
    // value must survive until then.
    if (onDisk) surface.deferredDiskFill = true;
  }
  markChanged();
}

// The parts of the view beyond the page's right and bottom edges.
void checkerboard() {
  const Rect& v = surface.view;
  const Rect& vis = surface.visible;
  // With nothing of the page visible, both edges fall back to the view's corner and the whole view
  // is patterned.
  const int right = vis.w > 0 ? vis.x + vis.w + surface.offsetX : v.x;
  const int bottom = vis.h > 0 ? vis.y + vis.h + surface.offsetY : v.y;
  // Even pixels of a word in the highest colour, odd ones in colour 0.
  uint16_t even = 0;
  for (int k = 0; k < pixelLayout.pixelsPerWord; k += 2) even = uint16_t(even | pixelLayout.pixelMask[k]);
  Raster& screen = surfaceRaster();
  if (rasterAdapterHooks.pointerHide) rasterAdapterHooks.pointerHide(v);
  for (int y = v.y; y < v.y + v.h; ++y) {
    const uint16_t word = (y & 1) ? uint16_t(~even) : even;
    const uint16_t words[4] = {word, word, word, word};
    // Rows beside the page start at its right edge, rows below it at the view's left. A page
    // ending before column 300 in a view of columns 0 to 319 gets 300 to 319 filled.
    const int from = y < bottom ? right : v.x;
    if (from < v.x + v.w) spanFill(screen, from, v.x + v.w - 1, y, words);
  }
  if (rasterAdapterHooks.pointerShow) rasterAdapterHooks.pointerShow();
}

}  // namespace

BusyPointer::BusyPointer() { setPointerShapeIndex(POINTER_BUSY); }
BusyPointer::~BusyPointer() { setPointerShapeIndex(toolState.active ? toolPointerShape() : POINTER_ARROW); }

Raster& surfaceRaster() { return *picture.screen; }

void surfaceSetView(const Rect& view, int scrollX, int scrollY) {
  WorkingSurface& s = surface;
  s.view = view;
  s.scrollX = int16_t(scrollX);
  s.scrollY = int16_t(scrollY);
  // With view.x 10 and scrollX 50 the offset is -40, so page column 60 is shown at screen column
  // 20.
  s.offsetX = int16_t(view.x - scrollX);
  s.offsetY = int16_t(view.y - scrollY);
  // A window of the page file ends where the requested width does.
  const int usable = picture.pageOnDisk ? picture.requestedWidth - picture.pageWindow.x : picture.usableWidth;
  const int pageW = std::min<int>(usable, picture.page.bounds.w);
  const int pageH = picture.page.bounds.h;
  // A page 320 wide, scrolled to 100 in a view 300 wide, shows 220 columns. Scrolling past the
  // edge clamps to 0 and leaves visible empty.
  const int w = std::clamp(pageW - scrollX, 0, int(view.w));
  const int h = std::clamp(pageH - scrollY, 0, int(view.h));
  s.visible = w > 0 && h > 0 ? Rect{int16_t(scrollX), int16_t(scrollY), int16_t(w), int16_t(h)} : Rect{};
}

Rect storageUnits(const Rect& r) {
  if (!rectNonEmpty(&r)) return Rect{};
  // The mask has to be a run of low bits. With 15, x = 5 and w = 20 give left 0 and right 24 | 15
  // = 31, a width of 32.
  const int mask = picture.pageWidthMask;
  const int left = r.x & ~mask;
  const int right = (r.x + r.w - 1) | mask;
  return Rect{int16_t(left), r.y, int16_t(right - left + 1), r.h};
}

void damageNotify(const Rect& r) {
  if (!rectNonEmpty(&r)) return;
  // Tile symmetry repeats the block over the whole view.
  const Rect wide = tileRefresh(r) ? surface.visible : storageUnits(r);
  // The test also records that a notification came, so it must run once for each. Restoring
  // follows tileRefresh so that it covers the repeated blocks too.
  if (stencilRestoresNotified()) restoreProtected(wide);
  rectUnion(surface.permanent ? &surface.changed : &surface.preview, wide);
  screenChanged(r);
}

void surfaceShown(const Rect& r) {
  if (rectNonEmpty(&r)) screenChanged(r);
}

void beginPermanent() { surface.permanent = true; }
void endPermanent() { surface.permanent = false; }

void commit(bool forceDiskFill) {
  WorkingSurface& s = surface;
  if (forceDiskFill && s.deferredDiskFill) {
    fillPageFile(s.clearColour);
    s.deferredDiskFill = false;
  }
  removeFeedback();
  // The clear goes into the page before the changed block; the other way round it would wipe out
  // what was drawn after it.
  commitPendingClear(forceDiskFill);
  if (rectNonEmpty(&s.changed)) moveBlock(s.changed, Move::ToPage);
  rectClear(&s.changed);
  s.pending = PENDING_NONE;
}

void undo() {
  WorkingSurface& s = surface;
  // The page has not been cleared yet, so redrawing from it undoes the clear, and resetting
  // pending keeps the clear from reaching the page later.
  if (s.pending == PENDING_CLEAR || s.pending == PENDING_CLEAR_BACKGROUND) {
    redrawView();
  } else if (rectNonEmpty(&s.changed)) {
    // The changed rectangle is kept, which lets a second undo swap the same block back.
    moveBlock(s.changed, Move::Exchange);
  }
  s.pending = PENDING_NONE;
}

void erasePreview() {
  WorkingSurface& s = surface;
  if (rectNonEmpty(&s.preview)) {
    // While a clear is pending the page still holds the old picture, so the clear is painted again
    // instead of copying the page, and just the protected pixels come from there.
    if (s.pending == PENDING_CLEAR) {
      fillOnScreen(s.preview, s.clearColour);
      restoreProtected(s.preview);
    } else if (s.pending == PENDING_CLEAR_BACKGROUND) {
      backgroundOnScreen(s.preview);
      restoreProtected(s.preview);
    } else {
      moveBlock(s.preview, Move::FromPage);
    }
  }
  rectClear(&s.preview);
}

void clearPicture() {
  // Committing first puts the old picture into the page for undo, and lets an overdue file fill
  // use the old clearColour before it is replaced below.
  commit(true);
  WorkingSurface& s = surface;
  if (foregroundMasksActive()) {
    backgroundOnScreen(s.visible);
    s.pending = PENDING_CLEAR_BACKGROUND;
  } else {
    fillOnScreen(s.visible, picture.backgroundColour);
    s.pending = PENDING_CLEAR;
    s.clearColour = picture.backgroundColour;
  }
  restoreProtected(s.visible);
}

void abortStroke() {
  // With no clear pending, redrawing makes screen and page equal, so the commit copies identical
  // pixels and merely empties the changed rectangle.
  redrawView();
  commit(true);
}

void redrawView() {
  // surfaceRaster dereferences picture.screen, so nothing can be drawn before one is set.
  if (!picture.screen) return;
  const Rect& vis = surface.visible;
  if (rectNonEmpty(&vis)) moveBlock(vis, Move::FromPage);
  checkerboard();
}

bool userAbort() {
  if (!spacePressed()) return false;
  if (!surface.permanent) return true;
  abortStroke();
  if (toolState.dragging) finishTool();
  return true;
}
