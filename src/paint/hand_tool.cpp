#include "paint/hand_tool.h"

#include <algorithm>

#include "display/interface_draw.h"
#include "input/tool_state.h"
#include "paint/magnifier.h"
#include "paint/page_view.h"
#include "paint/paint_mode.h"
#include "paint/surface.h"
#include "paint/view_window.h"
#include "raster/raster_draw.h"

namespace {

Point onScreen(Point p) {
  const Rect& v = surface.visible;
  const int x = std::clamp<int>(p.x, v.x, v.x + v.w - 1);
  const int y = std::clamp<int>(p.y, v.y, v.y + v.h - 1);
  return Point{int16_t(x + surface.offsetX), int16_t(y + surface.offsetY)};
}

// The complement line from the press point to the pointer; drawn again, it goes.
void dragLine() {
  if (!rectNonEmpty(&surface.visible)) return;
  const Point a = onScreen(toolState.anchor), b = onScreen(toolState.current);
  PlotTarget target{&surfaceRaster(), PLOT_XOR, complementColour()};
  PlotTarget* saved = plotTarget;
  plotTarget = &target;
  xorLine(a.x, a.y, b.x, b.y);
  plotTarget = saved;
}

// The view centre moves by press minus release, so the page moves with the pointer.
void handRelease() {
  const PageViewLayout& v = pageView;
  const int dx = toolState.anchor.x - toolState.releasePoint.x;
  const int dy = toolState.anchor.y - toolState.releasePoint.y;
  if (v.magnifierActive) {
    centreOn(magnifiedAreaWidth() / 2 + v.mx + dx, magnifiedAreaHeight() / 2 + v.my + dy);
    return;
  }
  centreOn(v.normalWidth / 2 + v.sx + dx, v.area.h / 2 + v.sy + dy);
}

void setupHand(int) {
  ToolSlots& s = toolState.slots;
  s.dragShow = dragLine;
  s.dragHide = dragLine;
  s.release = handRelease;
}

// What a magnified view of two thirds of the screen would show, around the pointer.
void placeFrame() {
  const PageViewLayout& v = pageView;
  const int f = v.magFactor;
  const int w = ((2 * v.area.w / 3) + f - 1) / f, h = (v.area.h + f - 1) / f;
  const Point c = toolState.current;
  Rect r{int16_t(c.x - w / 2 + surface.offsetX), int16_t(c.y - h / 2 + surface.offsetY), int16_t(w), int16_t(h)};
  Rect clipped;
  if (rectIntersect(&clipped, r, &surface.view)) drawXorFrame(clipped, 1);
}

void placeRelease() {
  const Point p = pictureFromWindow(toolState.releasePoint);
  magnifierOn(p.x, p.y);
}

void setupPlace(int) {
  ToolSlots& s = toolState.slots;
  s.hoverShow = placeFrame;
  s.hoverHide = placeFrame;
  s.release = placeRelease;
}

}  // namespace

void handToolInstall() {
  toolSetupInstall(TOOL_HAND, setupHand);
  toolSetupInstall(TOOL_MAGNIFIER, setupPlace);
}
