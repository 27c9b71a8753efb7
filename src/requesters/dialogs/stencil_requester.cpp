/*
 * Lets the user mark the colours a stencil protects and then makes the stencil from them. open
 * copies the protected colours into a working set; clicks, drags, invert and clear change that
 * copy and redraw the ticks at once. Make writes the copy back and builds the stencil, while
 * cancel drops it. The swatches are not gadgets: an empty space gadget reserves their area, and
 * the after-redraw hook draws them there.
 */
#include "requesters/dialogs/stencil_requester.h"

#include <algorithm>
#include <cstring>

#include "display/char_draw.h"
#include "display/interface_draw.h"
#include "input/commands_codes.h"
#include "input/input_events.h"
#include "input/menu_marks.h"
#include "page/page_document.h"
#include "paint/fixed_background.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "raster/raster_masks.h"
#include "requesters/dialogs/colour_grid.h"
#include "requesters/gadget_draw.h"
#include "requesters/requester.h"
#include "requesters/tracking.h"

namespace {

// Gadget numbers: from the last gadget of the definition back.
enum : int { kMake = 1, kCancel = 2, kInvert = 3, kClear = 4, kSwatches = 5 };

// The space has no size here because it depends on the number of colours; open fills it in before
// the layout is shown.
constexpr uint8_t kDefinition[] = {
    GK_SPACE, 0, 0, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT, 0, GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN,
    GK_BUTTON | GA_RIGHT, 0, GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};
const char* const kTexts[] = {"cLEAr", "iNVERt", "cANCEl", "mAKe"};

constexpr int kTickGap = 2;  // between a swatch and its tick marks

struct Running {
  Requester req{};
  ColourGrid grid;
  // One bit per colour, 32 * 8 = 256, in the same form as stencilState.protectedColours.
  uint8_t selection[32] = {};
};
Running running;

// One swatch per colour, column by column.
ColourGrid swatchGrid() {
  ColourGrid g;
  const int n = pixelLayout.colourCount;
  g.colourCount = n;
  if (n >= 256) {
    const bool tall = fontHeight() > 8;
    g.columns = g.rows = 16;
    g.cellW = 5;
    g.cellH = int16_t(tall ? 6 : 4);
    g.pitchX = 10;
    g.pitchY = int16_t(tall ? 7 : 5);
  } else {
    // 16 colours give 4 columns of 4 rows. With 2 colours there are 2 columns, and the lower limit
    // keeps 2 / 4 = 0 from leaving no row.
    g.columns = int16_t(std::min(n, 4));
    g.rows = int16_t(std::max(n / 4, 1));
    g.cellW = 17;
    g.cellH = 15;
    g.pitchX = 27;
    g.pitchY = 16;
  }
  return g;
}

bool selected(int c) { return colourSetHas(running.selection, c); }

// Three short vertical strokes left of the swatch in colour 0, or the paper again.
void drawTick(int c) {
  Requester& req = running.req;
  const Rect cell = gridCell(running.grid, c);
  // The strokes stand at 7, 5 and 3 pixels left of the swatch, which leaves the gap of 2 free.
  const int x = cell.x - kTickGap - 5;
  const int colour = selected(c) ? 0 : paperColour();
  PointerOff off;
  for (int k = 0; k < 3; ++k) {
    const Rect stroke{int16_t(x + 2 * k), int16_t(cell.y + 1), 1, int16_t(std::max(cell.h - 2, 1))};
    drawFill(onScreen(req, stroke), colour);
  }
}

void toggle(int c) {
  // The upper bits of the colour pick the byte, the lower three the bit: colour 10 is bit 2 of
  // byte 1. The tick is drawn at once, so the requester must be on the screen.
  running.selection[c >> 3] = uint8_t(running.selection[c >> 3] ^ bitOf[c & 7]);
  drawTick(c);
}

void drawAllTicks() {
  for (int c = 0; c < running.grid.colourCount; ++c) drawTick(c);
}

void afterRedraw(Requester& req) {
  const Gadget* space = gadgetByNumberIn(req, kSwatches);
  // The origin follows the space gadget's place in the layout. The 8 extra pixels make room for
  // the ticks of the first column and are matched by the 8 added to the width in open.
  running.grid.origin = Point{int16_t(space->x + kGridMargin + 8), int16_t(space->y + kGridMargin)};
  gridDraw(req, running.grid);
  drawAllTicks();
}

// The colour under a requester-relative point: a swatch's, or the picture's outside the
// requester; -1 for anything else.
int colourAt(Point p) {
  const Requester& req = running.req;
  const Rect area = gridArea(running.grid);
  if (pointInRect(p, area)) return gridColourAt(running.grid, p);
  // Clicks come relative to the requester, while the picture is read in screen coordinates.
  const Point screen{int16_t(p.x + req.rect.x), int16_t(p.y + req.rect.y)};
  if (pointInRect(screen, req.rect) || !picture.screen) return -1;
  if (!pointInRect(screen, picture.screen->bounds)) return -1;
  // The pointer must be off the screen, or its own pixels could be read as the picture's colour.
  PointerOff off;
  return getPixel(*picture.screen, screen.x, screen.y);
}

// The first colour toggled; while the button stays down every colour met whose state
// differs from the first one's new state is toggled too.
int clicked(int x, int y, int) {
  const int first = colourAt(Point{int16_t(x), int16_t(y)});
  if (first < 0) return 0;
  toggle(first);
  // Taken after the toggle, so it is the state the drag spreads. If the first colour was turned
  // on, colours already on are skipped, and staying on one colour doesn't flip it back and forth.
  const bool state = selected(first);
  Point at;
  while (trackPass(running.req, at)) {
    const int c = colourAt(at);
    if (c >= 0 && selected(c) != state) toggle(c);
  }
  return 0;
}

void invertAll() {
  for (int c = 0; c < running.grid.colourCount; ++c) toggle(c);
}

void clearAll() {
  for (int c = 0; c < running.grid.colourCount; ++c) {
    if (selected(c)) toggle(c);
  }
}

bool open() {
  Requester& req = running.req;
  if (!req.gadgets) {
    requesterBuild(req, kDefinition, kTexts, nullptr);
    req.title = "mAKe sTENCIl";
    req.afterRedraw = afterRedraw;
  }
  // Worked out at each opening, unlike the gadgets, because the colour count and font height may
  // have changed.
  running.grid = swatchGrid();
  Gadget* space = gadgetByNumberIn(req, kSwatches);
  space->w = int16_t(gridWidth(running.grid) + 2 * kGridMargin + 8);
  space->h = int16_t(gridHeight(running.grid) + 2 * kGridMargin);
  std::memcpy(running.selection, stencilState.protectedColours, sizeof running.selection);
  return requesterOpen(req);
}

}  // namespace

void stencilRequester() {
  // The requester reads the picture, and the screen under it is repaired from the page.
  commit(false);
  // A stencil and a fixed background can't be had together in the 256-colour chunky layout, so the
  // user is told and nothing opens.
  if (pixelLayout.chunky256 && rasterHasMemory(backgroundState.backgroundRaster)) {
    alertStencilAndBackground();
    return;
  }
  if (stencilAvailable() != 0 || !open()) return;
  for (;;) {
    const int answer = requesterWait(clicked, nullptr);
    if (answer == kInvert) invertAll();
    if (answer == kClear) clearAll();
    if (answer == kMake || answer == kCancel) {
      requesterClose();
      // Leaves before the copy back, so the protected colours stay as they were.
      if (answer == kCancel) return;
      std::memcpy(stencilState.protectedColours, running.selection, sizeof running.selection);
      makeStencilFromColours();
      return;
    }
  }
}

void commandStencilOn(uint16_t) {
  const bool before = stencilState.stencilOn;
  toggleStencil();
  if (stencilAvailable() != 0) return;
  // Off before and still off after the toggle means there was nothing to turn on, so the user is
  // asked to make a stencil.
  if (!before && !stencilState.stencilOn) stencilRequester();
}

void commandMakeStencil(uint16_t) {
  stencilRequester();
  // Set after cancel too, so the menu mark agrees with the real state.
  setMark(stencilState.stencilOn, CMD_STENCIL_ON);
}

void stencilRequesterFree() { requesterFreeGadgets(running.req); }
