/*
 * Puts the main screen together from a computed layout: mainScreen holds the geometry,
 * placeRegions turns it into mouse regions and mainScreenRedraw paints it. Building, showing or
 * hiding the bars and changing the bottom strip all run in that order, since regions and drawing
 * read the rectangles in mainScreen. Mouse and redraw events then reach the page view, toolbox and
 * palette code through the handlers stored in the regions.
 */
#include "input/main_screen.h"

#include "display/interface_draw.h"
#include "display/screen_formats.h"
#include "display/screen_state.h"
#include "input/colour_indicator.h"
#include "input/input_events.h"
#include "input/page_view_region.h"
#include "input/palette_panel.h"
#include "input/screen_regions.h"
#include "input/tool_state.h"
#include "input/toolbox.h"
#include "input/toolbox_mouse.h"
#include "raster/pixel_layout.h"

MainScreenHooks mainScreenHooks;

namespace {

ScreenRegion groupRegions[kToolboxGroups];
ScreenRegion panelRegion;

// Every region keeps the pointer while a button is held: drags and pop-ups leave them.
constexpr uint16_t kRegionFlags = RGF_TICKS | RGF_KEEP_WHILE_HELD;

void addRegion(ScreenRegion& r, const Rect& rect, uint32_t tag,
               void (*mouse)(ScreenRegion&, int, int, int16_t, int16_t),
               void (*redraw)(ScreenRegion&, const Rect&)) {
  // The records are reused by each layout, so whatever the last one left is wiped before the
  // fields are set.
  r = ScreenRegion{};
  r.flags = kRegionFlags;
  r.rect = rect;
  r.tag = tag;
  r.mouseHandler = mouse;
  r.redrawHandler = redraw;
  if (rect.w > 0 && rect.h > 0) regionAdd(r);
}

void redrawGroup(ScreenRegion& r, const Rect&) {
  const int g = int(r.tag);
  // The tag is the group number, and a row holds two icons: group 1 starts at icon 10 and has 5
  // rows, so icons 10 to 19 are drawn.
  for (int i = kGroupFirstIcon[g]; i < kGroupFirstIcon[g] + 2 * kGroupRows[g]; ++i) {
    toolboxDrawIcon(i);
  }
}

void redrawPanel(ScreenRegion&, const Rect&) {
  palettePanelDraw();
  colourIndicatorDraw();
}

// The strip the menu bar takes: filled with the last colour, a line of the first below.
void drawMenuBar() {
  const MainScreenLayout& m = mainScreen;
  if (!m.menuBarShown) return;
  if (mainScreenHooks.drawMenuBar) {
    mainScreenHooks.drawMenuBar();
    return;
  }
  const int16_t w = int16_t(m.shape.width);
  drawFill(Rect{0, 0, w, int16_t(m.menuBarHeight - 1)}, paperColour());
  drawFill(Rect{0, int16_t(m.menuBarHeight - 1), w, 1}, inkColour());
}

Rect panelArea(const PanelLayout& p) {
  Rect area = p.grid;
  // The strip lies directly below the grid, so a taller rectangle covers both; without a strip its
  // width is 0 and the grid stands alone.
  if (p.scrollStrip.w > 0) area.h = int16_t(area.h + p.scrollStrip.h);
  return area;
}

// The regions of the current layout; a hidden toolbox has none.
void placeRegions() {
  // Emptied first, because the same records are about to be added again.
  regionsClear();
  addRegion(pageViewRegion, mainScreen.pageView, 0, pageViewMouse, pageViewRedraw);
  if (!mainScreen.toolboxShown) return;
  for (int g = 0; g < kToolboxGroups; ++g) {
    addRegion(groupRegions[g], mainScreen.groups[g], uint32_t(g), toolboxMouse, redrawGroup);
  }
  addRegion(panelRegion, panelArea(mainScreen.panel), 0, palettePanelMouse, redrawPanel);
}

}  // namespace

ScreenShape screenShapeOf(int format) {
  const ScreenFormat& f = screenFormat(format);
  ScreenShape s;
  s.width = f.width;
  s.height = f.height;
  // Taken from the pixel layout in use, not from the format, so that layout must already suit the
  // format.
  s.colourCount = pixelLayout.colourCount;
  s.fourBitPacked = f.planes == 1 && f.bitsPerPixel == 4;
  s.horizontalShift = f.aspect.xShift != 0;
  s.verticalShift = f.aspect.yShift != 0;
  return s;
}

void mainScreenBuild(int format) {
  ScreenShape shape = screenShapeOf(format);
  // Some cards show a format in another geometry: the screen raster's size is the one.
  shape.width = screenState.screen.bounds.w;
  shape.height = screenState.screen.bounds.h;
  mainScreen = mainScreenLayout(shape, true, true);
  toolStateReset();
  toolHooks.setPointer = setPointerShapeIndex;
  toolHooks.highlight = toolboxHighlight;
  toolboxReset();
  panelState = PanelState{};
  placeRegions();
  eventLoopHooks.pageView = [] { return static_cast<const ScreenRegion*>(&pageViewRegion); };
  mainScreenRedraw();
}

void mainScreenShowBars(bool shown) {
  // The arguments still refer to the old mainScreen; it is overwritten only when the finished
  // layout is returned.
  mainScreen = mainScreenLayout(mainScreen.shape, shown, shown, mainScreen.bottomStrip);
  placeRegions();
  mainScreenRedraw();
}

void mainScreenSetBottomStrip(int height) {
  const MainScreenLayout& m = mainScreen;
  mainScreen = mainScreenLayout(m.shape, m.menuBarShown, m.toolboxShown, height);
  placeRegions();
  mainScreenRedraw();
}

void mainScreenRedraw() {
  drawMenuBar();
  // Looked up at each redraw, so a hook set later takes effect at the next one.
  if (mainScreenHooks.drawBottomStrip) mainScreenHooks.drawBottomStrip();
  pageViewRedraw(pageViewRegion, mainScreen.pageView);
  toolboxDraw();
  palettePanelDraw();
  colourIndicatorDraw();
}
