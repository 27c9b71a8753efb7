/*
 * Runs the enlarged view beside the normal one: entering and leaving it, changing its factor,
 * dragging the splitter, and copying pixels from the working surface as blocks. The pageView
 * layout is the shared state; after a change to it, layoutViews runs first, magnifierPlaceRegions
 * then moves the mouse regions onto the new rectangles, and the views are centred or clamped last.
 * Pending drawing is committed before the layout changes.
 */
#include "paint/magnifier.h"

#include <algorithm>

#include "display/interface_draw.h"
#include "input/input_events.h"
#include "input/page_view_region.h"
#include "input/screen_regions.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/page_view.h"
#include "paint/surface.h"
#include "paint/view_window.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"

namespace {

ScreenRegion magnifiedRegion;
ScreenRegion splitterRegion;

// pressX is the screen column of the press and barX the column where the complement bar now
// stands; the bar must be drawn there once more before barX changes.
struct SplitterDrag {
  int16_t pressX = 0;
  int16_t barX = 0;
  bool shown = false;
};
SplitterDrag drag;
bool magnifiedCall = false;  // a mouse call of the magnified view is running

// pageViewMouse serves this view too; while it runs, magnifierRegionCurrent answers true, so code
// called from it can tell which view the mouse is in.
void magnifiedMouse(ScreenRegion& region, int code, int button, int16_t x, int16_t y) {
  magnifiedCall = true;
  pageViewMouse(region, code, button, x, y);
  magnifiedCall = false;
}

void magnifiedRedraw(ScreenRegion&, const Rect&) { refreshMagnified(picture.pageRect); }
void splitterRedraw(ScreenRegion&, const Rect&) { drawSplitter(); }

void placeRegion(ScreenRegion& r, const Rect& rect) {
  // Taken out first, so that a region is not listed twice; an empty rectangle leaves it out.
  regionRemove(r);
  r.rect = rect;
  if (rect.w > 0 && rect.h > 0) regionAdd(r);
}

// The bar of the splitter's size at screen column x, in complement.
void dragBar(int x) {
  const Rect& s = pageView.splitter;
  drawXorFrame(Rect{int16_t(x), s.y, s.w, s.h}, std::max<int>(s.w, s.h));
}

// At least 16 columns stay to the right of the bar: an area from 0 with width 640 and a bar of 4
// gives 620.
int barLimit() {
  const Rect& a = pageView.area;
  return a.x + a.w - pageView.splitter.w - 16;
}

void splitterMouse(ScreenRegion& region, int code, int, int16_t x, int16_t) {
  const int screenX = region.rect.x + x;
  switch (code) {
    case MOUSE_ENTER: setPointerShapeIndex(POINTER_HORIZONTAL_ARROW); return;
    case MOUSE_LEAVE: setPointerShapeIndex(POINTER_ARROW); return;
    case MOUSE_DOWN:
      drag = SplitterDrag{int16_t(screenX), pageView.splitter.x, true};
      dragBar(drag.barX);
      return;
    case MOUSE_UP: {
      if (!drag.shown) return;
      // The bar goes before anything is redrawn, since its complement would otherwise be applied
      // to new pixels.
      dragBar(drag.barX);
      drag.shown = false;
      commit(false);
      pageView.splitRequest = int16_t(drag.barX - pageView.area.x);
      layoutViews();
      magnifierPlaceRegions();
      clampViews(VIEW_NORMAL);
      redrawViews();
      return;
    }
    default: {
      if (!drag.shown) return;
      // The bar keeps its distance from the pointer: splitter at 300, pressed at 302, pointer at
      // 350 gives 348.
      const int to = std::clamp(pageView.splitter.x + screenX - drag.pressX, int(pageView.area.x), barLimit());
      if (to == drag.barX) return;
      dragBar(drag.barX);
      drag.barX = int16_t(to);
      dragBar(drag.barX);
    }
  }
}

void installRegions() {
  magnifiedRegion.mouseHandler = magnifiedMouse;
  magnifiedRegion.redrawHandler = magnifiedRedraw;
  splitterRegion.flags = RGF_KEEP_WHILE_HELD;
  splitterRegion.mouseHandler = splitterMouse;
  splitterRegion.redrawHandler = splitterRedraw;
}

// One enlarged page row: runs of one colour become spans f times as wide, on `rows`
// screen rows from y.
void enlargeRow(Raster& screen, int pageY, int x0, int x1, int screenX, int y, int rows) {
  const int f = pageView.magFactor;
  const Rect& m = pageView.magnified;
  const int right = m.x + m.w - 1;
  for (int x = x0; x <= x1;) {
    const uint16_t c = getPixel(screen, x + surface.offsetX, pageY + surface.offsetY);
    int end = x + 1;
    while (end <= x1 && getPixel(screen, end + surface.offsetX, pageY + surface.offsetY) == c) ++end;
    // At factor 4, with x0 = 10 and screenX = 200, a run of page pixels 10 to 12 covers columns
    // 200 to 211.
    const int from = screenX + (x - x0) * f;
    const int to = std::min(right, screenX + (end - x0) * f - 1);
    for (int r = 0; r < rows; ++r) spanFill(screen, from, to, y + r, colourPattern[c & 0xFF]);
    x = end;
  }
}

}  // namespace

void magnifierPlaceRegions() {
  if (!pageView.magnifierActive) return;
  placeRegion(splitterRegion, pageView.splitter);
  placeRegion(magnifiedRegion, pageView.magnified);
}

void magnifierRegionsRemove() {
  regionRemove(magnifiedRegion);
  regionRemove(splitterRegion);
}

ScreenRegion& magnifiedViewRegion() { return magnifiedRegion; }

bool magnifierRegionCurrent() { return magnifiedCall; }

void drawSplitter() {
  const Rect& s = pageView.splitter;
  if (!pageView.magnifierActive || s.w < 2) return;
  drawFill(Rect{int16_t(s.x + 1), s.y, int16_t(s.w - 2), s.h}, paperColour());
  drawFill(Rect{s.x, s.y, 1, s.h}, 0);
  drawFill(Rect{int16_t(s.x + s.w - 1), s.y, 1, s.h}, 0);
}

void refreshMagnified(const Rect& pageRect) {
  const PageViewLayout& v = pageView;
  if (!v.magnifierActive || v.refreshSuspended || !picture.screen) return;
  const int f = v.magFactor;
  const Point origin = windowFromPicture(Point{v.mx, v.my});
  Rect area{origin.x, origin.y, int16_t(magnifiedAreaWidth()), int16_t(magnifiedAreaHeight())};
  Rect inArea, r;
  // The working surface is the source, so only pixels visible there can be copied, and of those
  // only the ones asked for that the magnified view shows.
  if (!rectIntersect(&inArea, pageRect, &area) || !rectIntersect(&r, inArea, &surface.visible)) return;
  Raster& screen = surfaceRaster();
  const Rect& m = v.magnified;
  if (rasterAdapterHooks.pointerHide) rasterAdapterHooks.pointerHide(m);
  for (int y = r.y; y < r.y + r.h; ++y) {
    const int screenY = m.y + (y - origin.y) * f;
    // The last page row may be cut: at factor 8 in a view 100 high, the row starting at 96 gets 4
    // screen rows.
    const int rows = std::min(f, m.y + m.h - screenY);
    if (rows > 0) enlargeRow(screen, y, r.x, r.x + r.w - 1, m.x + (r.x - origin.x) * f, screenY, rows);
  }
  if (rasterAdapterHooks.pointerShow) rasterAdapterHooks.pointerShow();
}

void magnifierOn(int x, int y) {
  PageViewLayout& v = pageView;
  if (!v.magnifierActive) {
    commit(false);
    installRegions();
    // Saved only on entering, before the layout changes; magnifierOff puts the normal view back
    // here.
    v.savedX = v.sx;
    v.savedY = v.sy;
    v.magnifierActive = true;
    layoutViews();
    magnifierPlaceRegions();
  }
  centreOn(x, y);
}

void magnifierOff() {
  PageViewLayout& v = pageView;
  if (!v.magnifierActive) return;
  commit(false);
  v.magnifierActive = false;
  magnifierRegionsRemove();
  layoutViews();
  v.sx = v.savedX;
  v.sy = v.savedY;
  clampViews(VIEW_NORMAL);
  redrawViews();
}

void setMagFactor(int n, int x, int y) {
  PageViewLayout& v = pageView;
  commit(false);
  if (toolState.currentTool == TOOL_MAGNIFIER) finishTool();
  if (n <= 1) {
    magnifierOff();
    return;
  }
  n = std::clamp(n, kMagFactorMin, kMagFactorMax);
  if (!v.magnifierActive) {
    v.magFactor = int16_t(n);
    magnifierOn(x, y);
    return;
  }
  // When the enlarged page would not fill the view, the magnifier is left and entered again: a
  // page 100 wide at factor 4 needs only 400 columns of a view 500 wide. The old factor stays
  // until magnifierOff is done.
  const bool relayout = viewPageWidth() * n < v.magnified.w || viewPageHeight() * n < v.area.h;
  if (relayout) {
    magnifierOff();
    v.magFactor = int16_t(n);
    magnifierOn(x, y);
    return;
  }
  v.magFactor = int16_t(n);
  layoutViews();
  magnifierPlaceRegions();
  centreOn(x, y);
}
