/*
 * Connects the page view's screen region to the tools and to the page picture. Mouse calls go on
 * to toolMouse with the shift keys held at that moment. A redraw is left to the hook when one is
 * set; otherwise the page is copied from its scroll position and the rest filled with background.
 */
#include "input/page_view_region.h"

#include <algorithm>

#include "display/interface_draw.h"
#include "input/input_events.h"
#include "input/tool_mouse.h"
#include "page/page_document.h"
#include "platform/bios.h"
#include "raster/raster_copy.h"

ScreenRegion pageViewRegion;
PageViewHooks pageViewHooks;

namespace {

// BIOS shift-state bits.
constexpr uint8_t kBiosShift = 0x03;
constexpr uint8_t kBiosCtrl = 0x04;
constexpr uint8_t kBiosAlt = 0x08;

// Either Shift key sets MOD_SHIFT, as the mask covers both BIOS bits.
uint8_t modifiers() {
  const uint8_t bios = kbdShiftState();
  uint8_t m = 0;
  if (bios & kBiosShift) m |= MOD_SHIFT;
  if (bios & kBiosCtrl) m |= MOD_CTRL;
  if (bios & kBiosAlt) m |= MOD_ALT;
  return m;
}

}  // namespace

void pageViewMouse(ScreenRegion&, int code, int button, int16_t x, int16_t y) {
  toolMouse(code, button, x, y, modifiers());
}

// The page from the scroll position; what lies beyond the page shows the background.
void pageViewRedraw(ScreenRegion& region, const Rect&) {
  if (pageViewHooks.redraw) {
    pageViewHooks.redraw(region.rect);
    return;
  }
  const Rect& view = region.rect;
  Raster* screen = picture.screen;
  if (!screen || !rasterHasMemory(picture.page)) return;
  int sx = 0, sy = 0;
  if (pageHooks.viewScroll) pageHooks.viewScroll(&sx, &sy);
  const Rect& page = picture.pageRect;
  // A 640-pixel view of a 600-pixel page scrolled by 100 shows 500 pixels; scrolled past the
  // page's end it shows 0, never a negative width.
  const int w = std::max(0, std::min<int>(view.w, page.w - sx));
  const int h = std::max(0, std::min<int>(view.h, page.h - sy));
  if (w < view.w) drawFill(Rect{int16_t(view.x + w), view.y, int16_t(view.w - w), view.h}, picture.backgroundColour);
  // Only w wide, because the strip to the right already covers the corner.
  if (h < view.h) drawFill(Rect{view.x, int16_t(view.y + h), int16_t(w), int16_t(view.h - h)}, picture.backgroundColour);
  if (w > 0 && h > 0) rasterCopy(picture.page, sx, sy, *screen, view.x, view.y, w, h);
}
