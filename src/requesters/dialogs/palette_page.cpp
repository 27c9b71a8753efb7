// The palette page: the current colour's three components on sliders, in RGB or HSV, with
// their percentages; the colour grid; spread, copy and exchange.
#include <iterator>

#include "display/palette.h"
#include "requesters/dialogs/colour_model.h"
#include "requesters/dialogs/palette_pages.h"

namespace {

// Gadget numbers.
enum : int {
  // Numbers count back from the last gadget of kDefinition, OK being 1; the rule takes 10 and the
  // grid's space 9. Component k sits at its group's first number minus k, so the slider for B or V
  // is 16 - 2 = 14.
  kRgb = 21,
  kHsv = 20,
  kFirstName = 19,     // 19, 18, 17
  kFirstSlider = 16,   // 16, 15, 14
  kFirstPercent = 13,  // 13, 12, 11
  kSpread = kPageOperation1,
  kCopy = kPageOperation2,
  kSwap = kPageOperation3,
};
constexpr int kComponents = 3;
constexpr uint8_t kGroup = 1;

#define COMPONENT_SLIDER GK_SLIDER, 0, 0, 101, 11, 1, 0, 4, 0, 255
// The order here fixes the gadget numbers and which string each gadget gets. Sliders, the rule and
// the space take no string. A gadget inserted anywhere shifts the numbers of those before it, so
// the enum and both text tables must follow.
constexpr uint8_t kDefinition[] = {
    GK_RADIO, kGroup, GK_RADIO, kGroup, GK_NEW_COLUMN,
    GK_LABEL, GK_ADD_SPACE, 3, GK_LABEL, GK_ADD_SPACE, 3, GK_LABEL, GK_NEW_COLUMN,
    COMPONENT_SLIDER, COMPONENT_SLIDER, COMPONENT_SLIDER, GK_NEW_COLUMN,
    GK_LABEL, GK_ADD_SPACE, 3, GK_LABEL, GK_ADD_SPACE, 3, GK_LABEL, GK_NEW_ROW,
    GK_RULE, GK_NEW_ROW,
    GK_SPACE, 128, 64, GK_NEW_COLUMN,
    GK_BUTTON, 0, GK_BUTTON, 0, GK_BUTTON, 0, GK_BUTTON, 0, GK_BUTTON, 0, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN, GK_BUTTON | GA_CENTRE, 0, GK_NEW_COLUMN,
    GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};
#undef COMPONENT_SLIDER

char percentText[kComponents][4] = {"000", "000", "000"};
const char* const kTexts[] = {
    "RGB", "HSV  ", "R", "G", "B", percentText[0], percentText[1], percentText[2],
    "sPREAd", "cOPy", "sWAp", "", "\x1AgRADIENt", "uNDo", "cANCEl", "OK",
};
// Has as many entries as kTexts, because strings are matched by position. With the operations'
// strings empty, keyButton refuses their letters too.
const char* const kTextsCga[] = {
    "RGB", "HSV  ", "R", "G", "B", percentText[0], percentText[1], percentText[2],
    "", "", "", "", "\x1AgRADIENt", "uNDo", "cANCEl", "OK",
};
const char* const kNames[2][kComponents] = {{"R", "G", "B"}, {"H", "S", "V"}};

void pressed(Gadget& g);
void changed(Gadget& g);
void released(Gadget& g);
// Three callbacks for each slider, in slider order. The same trio serves all of them because
// changed reads every slider, whichever one moved.
const SliderCallback kCallbacks[] = {
    pressed, changed, released, pressed, changed, released, pressed, changed, released,
};

PaletteEntry& currentEntry() { return paletteEdit.work.palette[paletteEdit.current]; }

bool locked() { return cgaColourFormat() && paletteEdit.current != 0; }

// The slider values of a colour: 8-bit components, or the shown hue, saturation, value.
void valuesOf(PaletteEntry c, int* values) {
  if (!paletteEdit.hsv) {
    values[0] = redOf(c);
    values[1] = greenOf(c);
    values[2] = blueOf(c);
    return;
  }
  const Hsv hsv = rgbToHsv(c);
  values[0] = hueShown(hsv.h);
  values[1] = hsv.s;
  values[2] = hsv.v;
}

// The way back from valuesOf, in the same model: the first value is the hue as shown and is
// converted before use.
PaletteEntry colourOf(const int* v) {
  if (!paletteEdit.hsv) return paletteSnap(v[0], v[1], v[2]);
  return hsvToRgb(Hsv{int16_t(hueOfShown(v[0])), int16_t(v[1]), int16_t(v[2])});
}

void showPercents(const int* values) {
  for (int k = 0; k < kComponents; ++k) {
    const bool hue = paletteEdit.hsv && k == 0;
    numberText(percentText[k], hue ? huePercent(values[k]) : componentPercent(values[k]));
    gadgetSetText(kFirstPercent - k, percentText[k], false);
  }
}

// Reads the stored entry, not the sliders, so after a refused change they return to the colour's
// real values.
void showSliders() {
  int values[kComponents];
  valuesOf(currentEntry(), values);
  for (int k = 0; k < kComponents; ++k) gadgetSet(kFirstSlider - k, values[k]);
  showPercents(values);
}

void showModel() {
  gadgetSet(paletteEdit.hsv ? kHsv : kRgb, 1);
  for (int k = 0; k < kComponents; ++k) {
    gadgetSetText(kFirstName - k, kNames[paletteEdit.hsv][k], false);
  }
  showSliders();
}

void show(Requester&) { showModel(); }

void colourChosen(Requester& req) {
  showTitleColours(req);
  showSliders();
}

// The undo copy is taken at the press and not in changed, so uNDo takes back a whole drag and not
// its last step.
void pressed(Gadget& g) {
  editRemember(paletteEdit);
  sliderHoldStart(g);
}

void changed(Gadget&) {
  int values[kComponents];
  for (int k = 0; k < kComponents; ++k) values[k] = gadgetByNumber(kFirstSlider - k)->slider.value;
  if (!locked()) {
    const PaletteEntry c = colourOf(values);
    // Slider positions that give the colour already stored cause no hardware or title update; the
    // percentages below follow the sliders all the same.
    if (c != currentEntry()) {
      currentEntry() = c;
      showWorkingColour(paletteEdit.current);
      showTitleColours(*currentRequester());
    }
    showPercents(values);
  }
  // Comes after the new colour is shown, so each step from an arrow is visible during its wait.
  sliderHoldPause();
}

// A colour that cannot change shows its own values again.
void released(Gadget&) {
  if (locked()) showSliders();
}

void operate(Requester& req, int number) {
  // Asked before editRemember: a press outside the grid gives -1 and leaves the undo copy as it
  // was.
  const int other = pickSecondColour(req);
  if (other < 0) return;
  PaletteEdit& e = paletteEdit;
  editRemember(e);
  if (number == kSpread) spreadColours(e.work.palette, e.current, other);
  // Copies from the current colour onto the picked one, not the other way round.
  if (number == kCopy) copyColour(e.work, e.current, other);
  if (number == kSwap) swapColours(e.work, e.current, other);
  showWorkingPalette();
  // Spread and swap can change the current colour itself, so the title and sliders are refreshed
  // even though the selection stays.
  colourChosen(req);
}

void answer(Requester& req, int number) {
  switch (number) {
    case kRgb:
    case kHsv:
      paletteEdit.hsv = number == kHsv;
      showModel();
      return;
    case kSpread:
    case kCopy:
    case kSwap: operate(req, number); return;
    default: return;
  }
}

constexpr KeyButton kKeyButtons[] = {
    {'c', kCopy}, {'s', kSwap}, {'u', kPageUndo}, {'r', kSpread}, {'g', kPageSwitch},
};

// The buttons' letters; [ and ] step the current colour round the grid.
int keys(uint16_t key) {
  const int count = paletteEdit.colourCount;
  Requester& req = *currentRequester();
  // Adding count - 1 instead of subtracting 1 keeps the operand from going negative: with 16
  // colours, colour 0 steps back to (0 + 15) % 16 = 15. Neither bracket is in the table, so the
  // answer is then 0.
  if (key == '[') chooseColour(req, (paletteEdit.current + count - 1) % count);
  if (key == ']') chooseColour(req, (paletteEdit.current + 1) % count);
  return keyButton(kKeyButtons, int(std::size(kKeyButtons)), key);
}

}  // namespace

// The null is decorate, as this page draws nothing beyond the grid. The final true puts the title
// bar in the current colour, which is why colour changes redraw it.
const PalettePage palettePage{
    "pALETTe", kDefinition, kTexts, kTextsCga, kCallbacks, keys, show, nullptr, colourChosen,
    answer, true,
};
