// The palette requester's run: each page built from its definition, opened where the
// requester was last closed, driven by the modal loop until OK, Cancel or the page switch;
// OK and the switch install the edits, Cancel puts the hardware back as it was.
#include "requesters/dialogs/palette_requester.h"

#include <algorithm>
#include <cstdlib>

#include "display/colour_cycling.h"
#include "display/cycle_ranges.h"
#include "display/gradient_settings.h"
#include "display/palette_commands.h"
#include "display/screen_state.h"
#include "input/colour_indicator.h"
#include "page/page_document.h"
#include "raster/pixel_layout.h"
#include "requesters/dialogs/palette_pages.h"
#include "requesters/gadget_draw.h"

namespace {

struct Running {
  Requester req{};
  ColourGrid grid;
  const PalettePage* page = nullptr;
};
Running running;

int lastColour() { return paletteEdit.colourCount - 1; }

int distance(PaletteEntry a, PaletteEntry b) {
  return std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) +
         std::abs(blueOf(a) - blueOf(b));
}

// The grid sits inside its space gadget, wherever the layout put that.
void placeGrid(Requester& req) {
  const Gadget* space = gadgetByNumberIn(req, kPageGrid);
  running.grid.origin = Point{int16_t(space->x + kGridMargin), int16_t(space->y + kGridMargin)};
}

void afterRedraw(Requester& req) {
  placeGrid(req);
  gridDraw(req, running.grid);
  gridMarkCurrent(req, running.grid, paletteEdit.current, true);
  if (running.page->decorate) running.page->decorate(req);
}

void setTitleColours() {
  if (!running.page->titleInCurrentColour) {
    requesterColours = RequesterColours{};
    return;
  }
  const PaletteEntry* p = paletteEdit.work.palette;
  const int c = paletteEdit.current;
  requesterColours.titleBar = uint16_t(c);
  requesterColours.titleText =
      int16_t(distance(p[c], p[0]) > distance(p[c], p[lastColour()]) ? 0 : lastColour());
}

void build(Requester& req, const PalettePage& page) {
  const bool blanked = page.textsCga && cgaColourFormat();
  requesterBuild(req, page.definition, blanked ? page.textsCga : page.texts, page.callbacks);
  req.movable = 1;
  req.title = page.title;
  req.afterRedraw = afterRedraw;
  Gadget* space = gadgetByNumberIn(req, kPageGrid);
  space->w = int16_t(gridWidth(running.grid) + 2 * kGridMargin);
  space->h = int16_t(gridHeight(running.grid) + 2 * kGridMargin);
}

bool open(Requester& req) {
  setTitleColours();
  PaletteEdit& e = paletteEdit;
  return e.placed ? requesterOpenAt(req, e.position) : requesterOpen(req);
}

void close(Requester& req) {
  paletteEdit.position = Point{req.rect.x, req.rect.y};
  paletteEdit.placed = true;
  requesterClose();
  requesterFreeGadgets(req);
}

// One page until OK, Cancel or the switch.
int runPage(const PalettePage& page) {
  Requester& req = running.req;
  running.page = &page;
  build(req, page);
  if (!open(req)) {
    requesterFreeGadgets(req);
    return kPageCancel;
  }
  page.show(req);
  for (;;) {
    const int answer = requesterWait(paletteClickFilter, page.keys);
    switch (answer) {
      case kPageOk:
      case kPageCancel:
      case kPageSwitch:
        close(req);
        return answer;
      case kPageUndo:
        editUndo(paletteEdit);
        showWorkingPalette();
        page.show(req);
        continue;
      default: page.answer(req, answer); continue;
    }
  }
}

void begin() {
  PaletteEdit& e = paletteEdit;
  editBegin(e, paletteState.palette, paletteState.cycleRanges, pixelLayout.colourCount);
  for (int i = 0; i < PALETTE_SIZE; ++i) e.entryHardware[i] = paletteState.hardwarePalette[i];
}

// The edits become the picture's; the palette and ranges they replace are kept for the
// Palette menu's rESTORe.
void install(bool gradient) {
  PaletteEdit& e = paletteEdit;
  if (editChanged(e)) {
    paletteRemember();
    cycleRangesSet(e.work.ranges);
    paletteApply(e.work.palette);
  }
  if (!gradient) return;
  paletteState.currentRange = uint16_t(e.range);
  gradientSettings.spatter = int16_t(e.spatter * kSpatterUnit);
}

}  // namespace

const ColourGrid& paletteGrid() { return running.grid; }
const PalettePage& currentPalettePage() { return *running.page; }

void showWorkingPalette() { paletteShow(paletteEdit.work.palette); }

void showWorkingColour(int colour) {
  // The first and last colours draw the interface: they go through the contrast rule.
  if (colour == 0 || colour == lastColour()) {
    showWorkingPalette();
    return;
  }
  paletteSetEntry(colour, paletteEdit.work.palette[colour]);
}

void showTitleColours(Requester& req) {
  setTitleColours();
  drawTitleBar(req);
}

void paletteRequester(bool gradient) {
  CycleSuspended suspended;
  PaletteEdit& e = paletteEdit;
  e.current = std::min<int>(picture.foregroundColour, pixelLayout.colourCount - 1);
  e.range = paletteState.currentRange;
  e.spatter = gradientSettings.spatter / kSpatterUnit;
  running.grid = colourGridShape(pixelLayout.colourCount, screenState.screen.bounds.w,
                                 screenState.screen.bounds.h);
  for (;;) {
    begin();
    const int answer = runPage(gradient ? gradientPage : palettePage);
    if (answer == kPageCancel) {
      paletteLoad(e.entryHardware, e.colourCount);
      break;
    }
    install(gradient);
    if (answer == kPageOk) break;
    gradient = !gradient;
  }
  requesterColours = RequesterColours{};
  requesterFree(running.req);
  colourIndicatorDraw();
}
