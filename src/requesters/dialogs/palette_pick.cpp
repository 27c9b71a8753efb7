// Choosing colours in the palette requester: the current colour from the grid or the
// screen, the second colour the operations ask for, and the pace of the sliders' arrows.
#include <algorithm>

#include "display/interface_draw.h"
#include "display/screen_geometry.h"
#include "display/screen_state.h"
#include "input/input_events.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "raster/raster_draw.h"
#include "requesters/dialogs/palette_pages.h"
#include "requesters/gadget_draw.h"
#include "requesters/tracking.h"

namespace {

constexpr int kFirstRepeatHundredths = 24;
constexpr int kRepeatHundredths = 12;

// State of the one slider being held: steps counts the pauses since the press, and sliderHoldStart
// resets both fields.
struct SliderHold {
  bool onArrow = false;
  int steps = 0;
};
SliderHold hold;

bool insideRequester(const Requester& req, Point p) {
  return p.x >= 0 && p.y >= 0 && p.x < req.rect.w && p.y < req.rect.h;
}

int screenColourAt(int x, int y) {
  // The pointer is taken off first, or the pixel read could be one of its own.
  PointerOff off;
  return getPixel(screenState.screen, x, y);
}

Point relative(const Requester& req, int x, int y) {
  return Point{int16_t(x - req.rect.x), int16_t(y - req.rect.y)};
}

}  // namespace

bool cgaColourFormat() {
  return screenState.format == FMT_CGA_4 || screenState.format == FMT_CGA_2;
}

void chooseColour(Requester& req, int colour) {
  PaletteEdit& e = paletteEdit;
  // Choosing the current colour again does nothing, so a drag within one cell causes no redrawing.
  // Numbers outside the palette are ignored, so callers pass lookup results unchecked.
  if (colour == e.current || colour < 0 || colour >= e.colourCount) return;
  gridMarkCurrent(req, paletteGrid(), e.current, false);
  // Changed between the two marks: the old outline goes while its number is still known, and the
  // page's colourChosen below already sees the new one.
  e.current = colour;
  gridMarkCurrent(req, paletteGrid(), e.current, true);
  if (const auto shown = currentPalettePage().colourChosen) shown(req);
}

int paletteClickFilter(int x, int y, int) {
  Requester& req = *currentRequester();
  const Point p{int16_t(x), int16_t(y)};
  if (!insideRequester(req, p)) {
    // x and y are relative to the requester and may be negative here: with the requester at 40, an
    // x of -10 reads screen column 30.
    chooseColour(req, screenColourAt(req.rect.x + x, req.rect.y + y));
    return 0;
  }
  const ColourGrid& grid = paletteGrid();
  if (!pointInRect(p, gridArea(grid))) return 0;
  Point at = p;
  // The press itself chooses before any tracking; trackPass then moves `at`, and the call after
  // the loop takes in the last position.
  do {
    chooseColour(req, gridColourAt(grid, at));
  } while (trackPass(req, at));
  chooseColour(req, gridColourAt(grid, at));
  return 0;
}

int pickSecondColour(Requester& req) {
  setPointerShapeIndex(POINTER_CROSS_DIAMOND);
  InputEvent event;
  while (waitEvent(kMaskButtons, event) != EV_BUTTON_DOWN) continue;
  setPointerShapeIndex(POINTER_ARROW);
  const Point p = relative(req, event.x, event.y);
  const ColourGrid& grid = paletteGrid();
  if (!pointInRect(p, gridArea(grid))) {
    // The release is not awaited on this path, so whoever takes the press from the queue can still
    // follow the button.
    ungetEvent(event);
    return -1;
  }
  // The release is used up here, so the rest of this click does not reach the modal loop.
  waitButtonsReleased();
  return gridColourAt(grid, p);
}

void numberText(char (&text)[4], int number) {
  int n = std::clamp(number, 0, 999);
  for (int k = 2; k >= 0; --k) {
    // The last digit is written even for 0; a leading one turns blank once nothing is left of n. 7
    // gives two blanks and 7, while 105 keeps its middle 0 because n is still 10 there.
    text[k] = k < 2 && n == 0 ? ' ' : char('0' + n % 10);
    n /= 10;
  }
  text[3] = '\0';
}

int keyButton(const KeyButton* table, int count, uint16_t key) {
  for (int i = 0; i < count; ++i) {
    if (table[i].key != key) continue;
    const int number = table[i].number;
    const Gadget* g = gadgetByNumber(number);
    // Stops at the first entry for the key: a number with no gadget on the page, or one that is
    // not a button with text, answers 0 without a flash.
    if (!g || g->kind != GK_BUTTON || !g->button.text || !*g->button.text) return 0;
    requesterFlash(number);
    return number;
  }
  return 0;
}

void sliderHoldStart(Gadget& slider) {
  const Requester& req = *currentRequester();
  int16_t x = 0;
  int16_t y = 0;
  pointerPosition(x, y);
  const Point p = relative(req, x, y);
  hold.onArrow = pointInRect(p, slider.slider.arrowDown) || pointInRect(p, slider.slider.arrowUp);
  hold.steps = 0;
}

// The machine idles meanwhile, and a release ends the pause: a short click is one step.
// The slider's next tracking pass waits for the last tick itself.
void sliderHoldPause() {
  if (!hold.onArrow) return;
  // The increment comes after the test, so the first pause since the press takes the longer time
  // and later ones the shorter.
  const int hundredths = hold.steps++ ? kRepeatHundredths : kFirstRepeatHundredths;
  const uint32_t wait = ticksOfHundredths(hundredths) - 1;
  const uint32_t start = clockTicks();
  while ((heldButtons() & (HELD_LEFT | HELD_RIGHT)) && ticksSince(start) < wait) releaseTimeSlice();
}
