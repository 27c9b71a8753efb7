/*
 * Runs the print requester from choosing a printer to releasing its module. Edits go straight into
 * printOptions, because printLayout works out the print's size from them and the size fields must
 * follow each change; printPicture therefore keeps a copy to put back on Cancel. In between,
 * optionAnswer turns each answer of the modal loop into an option and showSizes refreshes the
 * fields. The printing itself happens with the requester still open, so that its progress bar can
 * be drawn.
 */
#include "requesters/dialogs/print_requester.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "display/interface_draw.h"
#include "input/commands.h"
#include "input/input_events.h"
#include "input/measuring_units.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "platform/number_text.h"
#include "print/print_command.h"
#include "print/print_job.h"
#include "print/print_size.h"
#include "print/printer_module.h"
#include "requesters/dialogs/printer_requester.h"
#include "requesters/gadget_draw.h"
#include "requesters/requester.h"

namespace {

// Gadget numbers, counted from the last gadget of the definition.
enum : int {
  // The progress space counts as gadget 4 although it takes no string. Inserting a gadget into
  // kDefinition shifts the numbers of all those before it.
  kPrint = 1,
  kCancel = 2,
  kDontPrint = 3,
  kProgress = 4,
  kBanner = 5,
  kSquarePrinter = 6,
  kSquareScreen = 7,
  kUniformity = 8,
  kHeightField = 9,
  kWidthField = 11,
  kUnitDots = 13,
  kUnitPixelsPerInch = 14,
  kUnitPreference = 15,
  kCustom = 16,
  kAutomatic = 17,
  kPosterField = 18,
  kCopiesField = 20,
  kTopLeft = 22,
  kCentre = 23,
  kLandscape = 24,
  kPortrait = 25,
  kCorrection = 26,
  kContinuous = 27,
  kColour = 28,
};
constexpr int kSizeChars = 6;
// The inside of the bar; its space gadget is 2 wider for the frame, one on each side.
constexpr int kProgressWidth = 230;

constexpr uint8_t kDefinition[] = {
    GK_CHECK, GK_CHECK, GK_CHECK, GK_RADIO, 1, GK_RADIO, 1, GK_RADIO, 2, GK_RADIO, 2,
    GK_LABEL, GK_BESIDE, GK_TEXT, 2, GK_LABEL, GK_BESIDE, GK_TEXT, 1, GK_NEW_COLUMN,
    GK_RADIO, 3, GK_RADIO, 3, GK_RADIO, 4, GK_RADIO, 4, GK_RADIO, 4,
    GK_LABEL, GK_BESIDE, GK_TEXT, kSizeChars, GK_LABEL, GK_BESIDE, GK_TEXT, kSizeChars, GK_NEW_ROW,
    GK_CHECK, GK_CHECK, GK_CHECK, GK_CHECK, GK_NEW_ROW,
    GK_SPACE, kProgressWidth + 2, 8, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN, GK_BUTTON | GA_RIGHT, 0, GK_NEW_COLUMN,
    GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};

// Sized to the fields in kDefinition plus the terminator: two digits of copies, one of poster.
char copiesText[3];
char posterText[2];
char widthText[kSizeChars + 1];
char heightText[kSizeChars + 1];
// The empty string is the button of the preferred unit, whose name printPicture fills in before
// each opening.
const char* kTexts[] = {
    "cOLOr", "cONTINUOUs pAPEr", "cOLOr cORRECTIOn", "pORTRAIt", "lANDSCAPe", "cENTEr", "tOP-LEFt ",
    "cOPIEz:", copiesText, "       pOSTEr:X", posterText,
    "aUTOMATIc", "cUSTOm", "", "pIXELz/iNCh", "pRINTEd dOTz",
    "wIDTh:", widthText, "hEIGHt:", heightText,
    "pRESERVe lINe uNIFORMITy", "tREAt sCREEn pIXELz aS sQUARe", "tREAt pRINTEr pIXELz aS sQUARe", "bANNEr",
    "dON't pRINt", "cANCEl", "pRINt",
};

// A check box that stands for one bit of printOptions.switches; showOptions and optionAnswer both
// go through the table below.
struct SwitchButton {
  int number;
  uint8_t bit;
};
constexpr SwitchButton kSwitches[] = {
    {kUniformity, PRINT_LINE_UNIFORMITY},
    {kSquareScreen, PRINT_SQUARE_SCREEN},
    {kSquarePrinter, PRINT_SQUARE_PRINTER},
    {kBanner, PRINT_BANNER},
};
// Indexed by printOptions.sizeUnit, so the order matters: 0 is the preferred unit, 2 printed dots.
constexpr int kUnitButtons[kSizeUnits] = {kUnitPreference, kUnitPixelsPerInch, kUnitDots};

Requester printRequester;

// Dereferences the lookup, so the requester must be built and the number must exist in it.
Gadget& gadget(int number) { return *gadgetByNumberIn(printRequester, number); }
bool on(int number) { return gadget(number).toggle.state != 0; }
bool isOpen() { return requesterDepth() > 0 && currentRequester() == &printRequester; }

// showOptions runs before the requester opens and the answers come after it, so a toggle is either
// changed through toggleSet or just given its state for the first drawing.
void mark(int number, bool state) {
  if (isOpen()) toggleSet(printRequester, gadget(number), state);
  else gadget(number).toggle.state = state;
}

// Same split as mark: before opening, the value goes into the buffer that kTexts points at, which
// must have room for it.
void text(int number, char* buffer, const char* value) {
  if (isOpen()) {
    gadgetSetText(number, value, false);
    return;
  }
  std::strcpy(buffer, value);
}

// The print's size in the chosen unit.
void showSize(int number, char* buffer, bool across) {
  const PrintLayout& l = printCurrentLayout;
  const bool landscape = printOptions.landscape;
  const int dots = across ? pictureAcrossDots(l, landscape) : pictureDownDots(l, landscape);
  char shown[kSizeChars + 1];
  formatFixed(printSizeShown(dots, across), shown, kSizeChars, false);
  text(number, buffer, shown);
}

void showSizes() {
  // Must come first: showSize reads printCurrentLayout, which would otherwise still reflect the
  // options before the change.
  printLayout();
  showSize(kWidthField, widthText, true);
  showSize(kHeightField, heightText, false);
}

void showOptions() {
  const PrintOptions& o = printOptions;
  mark(kColour, o.colour);
  mark(kContinuous, o.continuous);
  mark(kCorrection, o.colourCorrection);
  mark(o.landscape ? kLandscape : kPortrait, true);
  mark(o.centre ? kCentre : kTopLeft, true);
  mark((o.switches & PRINT_CUSTOM_SIZE) ? kCustom : kAutomatic, true);
  // A stored unit outside the table falls back to the first button.
  mark(kUnitButtons[o.sizeUnit < kSizeUnits ? o.sizeUnit : 0], true);
  for (const SwitchButton& s : kSwitches) mark(s.number, (o.switches & s.bit) != 0);
  char number[8];
  std::snprintf(number, sizeof number, "%d", copiesOrOne(o.copies));
  text(kCopiesField, copiesText, number);
  std::snprintf(number, sizeof number, "%d", posterOrOne(o.poster));
  text(kPosterField, posterText, number);
  showSizes();
}

// An empty field gives 0; callers pass the result through copiesOrOne or posterOrOne.
int typedNumber(const char* buffer) { return int(std::strtol(buffer, nullptr, 10)); }

// Both fields are read whichever was edited, so the custom size always gets a matching pair. They
// are not rewritten afterwards: the user's typing stays as it is and only the layout is worked out
// again.
void takeTypedSize() {
  printOptions.switches |= PRINT_CUSTOM_SIZE;
  printOptions.customWidth = int16_t(printSizeTyped(parseFixed(widthText), true));
  printOptions.customHeight = int16_t(printSizeTyped(parseFixed(heightText), false));
  mark(kCustom, true);
  printLayout();
}

// The size being printed becomes the custom size.
void takeShownSize() {
  const PrintLayout& l = printCurrentLayout;
  printOptions.switches |= PRINT_CUSTOM_SIZE;
  printOptions.customWidth = int16_t(pictureAcrossDots(l, printOptions.landscape));
  printOptions.customHeight = int16_t(pictureDownDots(l, printOptions.landscape));
}

// Any of these switches sends the size back to automatic, so a custom size does not outlive the
// change. The bit is set first, as the new size is worked out with it.
void toggleSwitch(uint8_t bit, bool state) {
  printOptions.switches = uint8_t(state ? printOptions.switches | bit : printOptions.switches & ~bit);
  printSizeAutomatic();
  mark(kAutomatic, true);
  showSizes();
}

void colourChosen() {
  const bool can = moduleCaps().colour;  // the module is loaded while the requester shows
  printOptions.colour = can && on(kColour);
  // The gadget has already switched itself on by the time the answer arrives, so it is switched
  // off again when the module has no colour.
  if (!can) mark(kColour, false);
}

// Answers false when the answer ends the requester.
bool optionAnswer(int answer) {
  PrintOptions& o = printOptions;
  // Numbers handled by this loop or the next have no case in the switch below and pass through its
  // default.
  for (const SwitchButton& s : kSwitches) {
    if (answer == s.number) toggleSwitch(s.bit, on(s.number));
  }
  for (int unit = 0; unit < kSizeUnits; ++unit) {
    if (answer != kUnitButtons[unit]) continue;
    o.sizeUnit = uint8_t(unit);
    showSizes();
  }
  switch (answer) {
    case kColour: colourChosen(); break;
    case kContinuous:
      o.continuous = on(kContinuous);
      // The hook runs before showSizes, so the layout is worked out after whatever it changes.
      if (printEnvironment.preferencesChanged) printEnvironment.preferencesChanged();
      showSizes();
      break;
    case kCorrection: o.colourCorrection = on(kCorrection); break;
    case kPortrait:
    case kLandscape:
      // Reading the one radio serves both answers: portrait is simply landscape off.
      o.landscape = on(kLandscape);
      showSizes();
      break;
    case kCentre:
    case kTopLeft: o.centre = on(kCentre); break;
    // Handled at once because the sizes are shown again with it. The copies field has no case
    // here; keepOptions reads it at the end.
    case kPosterField:
      o.poster = posterOrOne(typedNumber(posterText));
      showSizes();
      break;
    case kAutomatic:
      printSizeAutomatic();
      showSizes();
      break;
    case kCustom:
      takeShownSize();
      showSizes();
      break;
    case kWidthField:
    case kHeightField: takeTypedSize(); break;
    default: break;
  }
  return answer != kPrint && answer != kCancel && answer != kDontPrint;
}

void drawProgress(int done, int total) {
  if (!isOpen()) return;
  const Rect bar = gadgetOnScreen(printRequester, gadget(kProgress));
  PointerOff off;
  drawFrame(bar, inkColour());
  // Multiplied before dividing, as done / total alone would be 0 until the end: 50 of 200 gives
  // 11500 / 200 = 57. At done equal to total it is 230, the full inside of the frame; a total of 0
  // draws the frame alone.
  const int grown = total > 0 ? done * kProgressWidth / total : 0;
  if (grown > 0) drawFill(Rect{int16_t(bar.x + 1), int16_t(bar.y + 1), int16_t(grown), int16_t(bar.h - 2)}, inkColour());
}

void print() {
  // Set only while copies are printed. drawProgress does nothing unless this requester is the
  // current one, so print must run before requesterClose.
  printJobHooks.progress = drawProgress;
  setPointerShapeIndex(POINTER_BUSY);
  printCopies();
  setPointerShapeIndex(POINTER_ARROW);
  printJobHooks.progress = nullptr;
}

void keepOptions() {
  // Read from the buffers here so that a number typed without a separate answer still counts.
  printOptions.copies = copiesOrOne(typedNumber(copiesText));
  printOptions.poster = posterOrOne(typedNumber(posterText));
  if (printEnvironment.storeSettings) printEnvironment.storeSettings();
}

void printCommand(uint16_t) { printPicture(); }
void choosePrinterCommand(uint16_t) { choosePrinter(); }

}  // namespace

void printPicture() {
  commit(false);
  if (!printerChoice.chosen) {
    alertChoosePrinter();
    if (!choosePrinter()) return;
  }
  if (!printModuleReady()) return;
  // Taken after the printer is chosen and its module ready, so Cancel undoes only what is changed
  // in this requester. The returns above come before anything needs restoring or releasing.
  const PrintOptions before = printOptions;
  if (!printRequester.gadgets) {
    requesterBuild(printRequester, kDefinition, kTexts, nullptr);
    printRequester.title = " pRINT";
  }
  // Set at each opening, since the gadgets are kept and the unit may have changed since the last
  // one.
  gadget(kUnitPreference).toggle.text = currentUnit.name;
  showOptions();
  // Starts as Cancel so that a requester that fails to open takes the same path and restores the
  // options.
  int answer = kCancel;
  if (requesterOpen(printRequester)) {
    do {
      answer = requesterWait(nullptr, nullptr);
    } while (optionAnswer(answer));
    // The button that leaves without printing also gets here: it keeps the options and skips
    // print.
    if (answer != kCancel) keepOptions();
    if (answer == kPrint) print();
    requesterClose();
  }
  if (answer == kCancel) {
    printOptions = before;
    // Stored again so that the settings kept outside agree with the options just put back.
    if (printEnvironment.storeSettings) printEnvironment.storeSettings();
  }
  releaseModule();
  // The layout still belongs to the edited options after a Cancel, so it is worked out again from
  // the final ones.
  printLayout();
}

void printRequestersInstall() {
  commandSet(CMD_CHOOSE_PRINTER, choosePrinterCommand);
  commandSet(CMD_PRINT, printCommand);
}

// The gadgets outlive each opening for reuse, so they are freed here, along with those of the
// printer requester.
void printRequestersFree() {
  requesterFreeGadgets(printRequester);
  printerRequesterFree();
}
