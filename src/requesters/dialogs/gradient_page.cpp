// The gradient page: the 16 cycling ranges, one at a time: its direction, its colours
// (built from two colours of the grid, moved with the arrow keys), the spatter of gradient
// fills, the cycling speed, and a sample of the range as a gradient.
#include <algorithm>
#include <iterator>

#include "display/colour_cycling.h"
#include "display/gradient_settings.h"
#include "display/interface_draw.h"
#include "platform/key_codes.h"
#include "requesters/dialogs/gradient_sample.h"
#include "requesters/dialogs/palette_pages.h"
#include "requesters/gadget_draw.h"

namespace {

// Gadget numbers.
enum : int {
  kUp = 23,
  kDown = 22,
  kSample = 21,
  kRangeNumber = 20,
  kRangeSlider = 19,
  kSpatterCheck = 16,
  kSpatterSlider = 15,
  kSpeedNumber = 12,
  kSpeedSlider = 11,
  kBuild = kPageOperation1,
  kCopy = kPageOperation2,
  kSwap = kPageOperation3,
};
constexpr uint8_t kGroup = 1;
constexpr int kSpeedShift = 8;  // the speed is the rate's high byte

// Rules and spaces take gadget numbers too. Counting back from OK as 1, the buttons are 1 to 8,
// the sample's space below the last rule 9, that rule 10 and the speed slider 11, which is how
// kSpeedSlider and the others get their values.
constexpr uint8_t kDefinition[] = {
    GK_RADIO, kGroup, GK_BESIDE, GK_RADIO, kGroup, GK_NEW_COLUMN,
    GK_SPACE, 76, 10, GK_NEW_COLUMN,
    GK_LABEL, GK_NEW_COLUMN,
    GK_SLIDER, 0, 0, 53, 11, 1, 0, 1, 0, CYCLE_RANGE_COUNT - 1, GK_NEW_ROW,
    GK_RULE, GK_NEW_ROW,
    GK_LABEL, GK_BESIDE, GK_CHECK, GK_NEW_COLUMN,
    GK_SLIDER, 0, 0, 70, 11, 1, 0, 1, 0, kSpatterMaximum, GK_NEW_ROW,
    GK_RULE, GK_NEW_ROW,
    GK_LABEL, GK_BESIDE, GK_LABEL, GK_NEW_COLUMN,
    GK_SLIDER, 0, 0, 70, 11, 1, 0, 1, 0, 64, GK_NEW_ROW,
    GK_RULE, GK_NEW_ROW,
    GK_SPACE, 128, 64, GK_NEW_COLUMN,
    GK_BUTTON, 0, GK_BUTTON, 0, GK_BUTTON, 0, GK_BUTTON, 0, GK_BUTTON, 0, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN, GK_BUTTON | GA_CENTRE, 0, GK_NEW_COLUMN,
    GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};

// Three digits and the terminator; kTexts points at these buffers, so they must outlive the page's
// gadgets.
char rangeText[4] = "000";
char speedText[4] = "000";
const char* const kTexts[] = {
    "\x18", "\x19", rangeText, "gRAD. sPATTEr:", " ", "cYCLINg sPEEd:", speedText,
    "bUILd", "cOPY-G", "sWAP-G", "", "\x1ApALETTe", "uNDo", "cANCEl", "OK",
};

void rangeChanged(Gadget& g);
void spatterChanged(Gadget& g);
void speedPressed(Gadget& g);
void speedChanged(Gadget& g);
// Three entries for each slider, in the order of the definition: range, spatter, speed. The speed
// slider has its own first entry because it must save the undo state before the value moves.
const SliderCallback kCallbacks[] = {
    sliderHoldStart, rangeChanged, nullptr, sliderHoldStart, spatterChanged, nullptr,
    speedPressed,    speedChanged, nullptr,
};

// The cells whose range mark is on the screen.
struct Marked {
  bool shown = false;
  int low = 0;
  int high = 0;
};
// Remembers what was drawn rather than what the range says now, since the range may have changed
// before its old marks are taken off.
Marked marked;

// Refers into the working copy, so writing through it edits the palette being worked on. Call it
// again after paletteEdit.range changes, as an earlier reference stays with the old range.
CycleRange& range() { return paletteEdit.work.ranges[paletteEdit.range]; }

// A rate of 3072 gives 3072 >> 8 = 12. The clamp keeps the result within the slider's 0 to 64.
int speedOf(const CycleRange& r) { return std::clamp(r.rate >> kSpeedShift, 0, 64); }

void showSample(Requester& req) {
  const Rect box = gadgetOnScreen(req, *gadgetByNumberIn(req, kSample));
  drawFrame(box, inkColour());
  // One pixel less on each side, so that the gradient does not paint over the frame.
  const Rect strip{int16_t(box.x + 1), int16_t(box.y + 1), int16_t(box.w - 2), int16_t(box.h - 2)};
  gradientSampleDraw(strip, range(), paletteEdit.spatter * kSpatterUnit);
}

void showMarks(Requester& req) {
  const ColourGrid& grid = paletteGrid();
  // The old marks go first, by their remembered ends; once marked is overwritten, nothing here
  // knows which cells to clear.
  if (marked.shown) gridMarkRange(req, grid, marked.low, marked.high, false);
  marked = Marked{true, range().low, range().high};
  gridMarkRange(req, grid, marked.low, marked.high, true);
}

// The range's colours changed.
void showColours(Requester& req) {
  showMarks(req);
  showSample(req);
}

void setNumber(char (&text)[4], int number, int gadget) {
  numberText(text, number);
  gadgetSetText(gadget, text, false);
}

// Everything that shows the current range.
void showRange(Requester& req) {
  const CycleRange& r = range();
  // Ranges are counted from 0 inside and from 1 on the screen, so index 15 shows as 16.
  setNumber(rangeText, paletteEdit.range + 1, kRangeNumber);
  gadgetSet(kRangeSlider, paletteEdit.range);
  gadgetSet(r.flags & CRF_REVERSE ? kDown : kUp, 1);
  // The check mark stands for the absence of dithering: when it is set, the sample uses the
  // spatter instead.
  gadgetSet(kSpatterCheck, (r.flags & CRF_NO_DITHER) != 0);
  setNumber(speedText, speedOf(r), kSpeedNumber);
  gadgetSet(kSpeedSlider, speedOf(r));
  showColours(req);
}

void show(Requester& req) {
  gadgetSet(kSpatterSlider, paletteEdit.spatter);
  showRange(req);
}

void decorate(Requester& req) {
  // Forgets the old marks without clearing them, so showMarks only draws the new ones.
  marked.shown = false;
  showColours(req);
}

void chooseRange(Requester& req, int number) {
  // A held slider can report the same value repeatedly; leaving here saves redrawing the whole
  // page.
  if (number == paletteEdit.range) return;
  paletteEdit.range = number;
  showRange(req);
}

void rangeChanged(Gadget& g) {
  chooseRange(*currentRequester(), g.slider.value);
  sliderHoldPause();
}

void spatterChanged(Gadget& g) {
  // The spatter is one value for all ranges and lies outside the working copy, so editUndo does
  // not bring it back.
  paletteEdit.spatter = g.slider.value;
  showSample(*currentRequester());
  sliderHoldPause();
}

void speedPressed(Gadget& g) {
  // Saved once at the press and not in speedChanged, so that undo takes back a whole drag and not
  // just its last step.
  editRemember(paletteEdit);
  sliderHoldStart(g);
}

void speedChanged(Gadget& g) {
  // The inverse of speedOf: 12 becomes 3072 and the low byte is cleared. The slider's maximum of
  // 64 gives 16384, which still fits 16 bits.
  range().rate = int16_t(g.slider.value << kSpeedShift);
  setNumber(speedText, g.slider.value, kSpeedNumber);
  sliderHoldPause();
}

void setFlag(int16_t flag, bool on) {
  CycleRange& r = range();
  r.flags = int16_t(on ? r.flags | flag : r.flags & ~flag);
}

void operate(Requester& req, int number) {
  const int other = pickSecondColour(req);
  // A negative pick ends the operation before editRemember, so the earlier undo state survives.
  if (other < 0) return;
  PaletteEdit& e = paletteEdit;
  editRemember(e);
  switch (number) {
    // Building takes the current colour and the picked one as the range's ends. Copy and swap use
    // the picked colour as the start of the target block instead, clipped at the colour count.
    case kBuild: buildRange(e.work, e.range, e.current, other); break;
    case kCopy: copyRangeColours(e.work, e.range, other, e.colourCount); break;
    default: swapRangeColours(e.work, e.range, other, e.colourCount); break;
  }
  showWorkingPalette();
  showColours(req);
}

void answer(Requester& req, int number) {
  switch (number) {
    case kUp:
    case kDown:
      setFlag(CRF_REVERSE, number == kDown);
      showSample(req);
      return;
    case kSpatterCheck:
      setFlag(CRF_NO_DITHER, gadgetByNumber(kSpatterCheck)->toggle.state);
      showSample(req);
      return;
    case kBuild:
    case kCopy:
    case kSwap: operate(req, number); return;
    default: return;
  }
}

// Left and Right move the first colour, Up and Down the last, the first never above it.
bool moveEnds(uint16_t key) {
  // Left stops at 0, Down at the last colour, and Right and Up stop when the ends meet: with both
  // at 5, neither moves. An arrow that is stopped still returns true, so the caller redraws as for
  // a real move.
  CycleRange& r = range();
  const int last = paletteEdit.colourCount - 1;
  switch (key) {
    case KEY_LEFT: r.low = uint8_t(std::max(r.low - 1, 0)); return true;
    case KEY_RIGHT: r.low = uint8_t(r.low < r.high ? r.low + 1 : r.low); return true;
    case KEY_UP: r.high = uint8_t(r.low < r.high ? r.high - 1 : r.high); return true;
    case KEY_DOWN: r.high = uint8_t(std::min(r.high + 1, last)); return true;
    default: return false;
  }
}

constexpr KeyButton kKeyButtons[] = {
    {'b', kBuild}, {'c', kCopy}, {'s', kSwap}, {'u', kPageUndo}, {'p', kPageSwitch},
};

// The buttons' letters; 1-9 choose a range, the arrows move its ends.
int keys(uint16_t key) {
  Requester& req = *currentRequester();
  // The digits reach indices 0 to 8 only; the later ranges are chosen with the slider.
  if (key >= '1' && key <= '9') chooseRange(req, key - '1');
  if (moveEnds(key)) showColours(req);
  return keyButton(kKeyButtons, int(std::size(kKeyButtons)), key);
}

}  // namespace

// The functions above are private to this file; the page is reached through this table, whose
// entries must keep the order of PalettePage's fields.
const PalettePage gradientPage{
    "gRADIENTz", kDefinition, kTexts, nullptr, kCallbacks, keys, show, decorate, nullptr, answer,
    false,
};
