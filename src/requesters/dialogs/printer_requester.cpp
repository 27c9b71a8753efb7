/*
 * Lets the user pick a printer, port and paper, and passes the result to the print code.
 * choosePrinter reads the printer list, builds the requester on first use, fills it from
 * printerChoice, runs it, and hands the selection to printerChoose before releasing the list. The
 * gadgets themselves hold the state while the requester runs, and the two size texts live in
 * static buffers, so pick can collect everything after the requester has closed. The names shown
 * point into the list's storage, so setUp has to run after every new read.
 */
#include "requesters/dialogs/printer_requester.h"

#include <cstring>

#include "input/measuring_units.h"
#include "platform/alert_messages.h"
#include "platform/bios.h"
#include "platform/key_codes.h"
#include "platform/number_text.h"
#include "print/print_command.h"
#include "print/printer_files.h"
#include "requesters/list_gadget.h"
#include "requesters/requester.h"

namespace {

// Gadget numbers, counted from the last gadget of the definition.
enum : int {
  // The gaps (4, 6, 11, 15) are labels, which take a number too. Adding a gadget to kDefinition
  // shifts the number of every gadget defined before it.
  kOk = 1,
  kCancel = 2,
  kHeightField = 3,
  kWidthField = 5,
  kCustom = 7,
  kA4 = 8,
  kUsWide = 9,
  kLetter = 10,
  kNetwork = 12,
  kPort2 = 13,
  kPort1 = 14,
  kList = 16,
};
constexpr uint32_t kDoubleClickTicks = 9;
constexpr int kSizeChars = 6;
constexpr Fixed kLargestTyped = 9999 << 16;

// Texts are taken from kTexts in this order, and the list has none. Radio group 1 is the port,
// group 2 the paper.
constexpr uint8_t kDefinition[] = {
    GK_LIST, kPrinterNameChars, 8, 0, 255, GK_NEW_ROW,
    GK_LABEL, GK_BESIDE, GK_RADIO, 1, GK_BESIDE, GK_RADIO, 1, GK_CHECK, GK_NEW_COLUMN,
    GK_LABEL, GK_RADIO, 2, GK_RADIO, 2, GK_RADIO, 2, GK_RADIO, 2, GK_NEW_ROW,
    GK_LABEL, GK_BESIDE, GK_TEXT, kSizeChars, GK_NEW_COLUMN,
    GK_LABEL, GK_BESIDE, GK_TEXT, kSizeChars, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN, GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};

char widthText[kSizeChars + 1];
char heightText[kSizeChars + 1];
const char* const kTexts[] = {
    "pORt:", "1", "2", "nETWORk", "pAPERTYPe:", "lETTEr", "US wIDe", "A4", "cUSTOm",
    "wIDTh:", widthText, "hEIGHt:", heightText, "cANCEl", "OK",
};

// The paper radio buttons by paper type.
constexpr int kPaperButtons[kPaperTypes] = {kLetter, kUsWide, kCustom, kA4};

// Kept between openings: built once, then refilled by setUp.
Requester printerRequester;
PrinterList printers;
const char* names[kMostPrinters];

struct LastClick {
  int index = -1;
  uint32_t tick = 0;
};
LastClick lastClick;

Gadget& gadget(int number) { return *gadgetByNumberIn(printerRequester, number); }
bool on(int number) { return gadget(number).toggle.state != 0; }

int paperTypeChosen() {
  for (int type = 0; type < kPaperTypes; ++type) {
    if (on(kPaperButtons[type])) return type;
  }
  return PAPER_LETTER;
}

// Inches to the current unit and back, for the size fields.
void showSize(char* text, Fixed inches) {
  // 16.16 fixed point: the product is formed in 64 bits and shifted back. With 2.54 units per
  // inch, 8.5 inches gives about 21.59.
  const int64_t units = int64_t(inches) * currentUnit.unitsPerInch >> 16;
  formatFixed(Fixed(units), text, kSizeChars, false);
}

Fixed typedInches(const char* text) {
  const Fixed units = std::min(parseFixed(text), kLargestTyped);
  return Fixed(int64_t(units) * currentUnit.inchesPerUnit >> 16);
}

// gadgetSetText works on the current requester and redraws, so it serves while this one is open.
// Before opening, the texts go straight into the buffers that the definition names.
void fillSizes(Fixed width, Fixed height, bool open) {
  char w[kSizeChars + 1];
  char h[kSizeChars + 1];
  showSize(w, width);
  showSize(h, height);
  if (open) {
    gadgetSetText(kWidthField, w, false);
    gadgetSetText(kHeightField, h, false);
    return;
  }
  std::strcpy(widthText, w);
  std::strcpy(heightText, h);
}

void setUp() {
  const PrinterChoice& c = printerChoice;
  for (int i = 0; i < printers.count; ++i) {
    names[i] = reinterpret_cast<const char*>(farPointer(printers.names.seg,
                                                        uint16_t(printers.names.off + printers.nameOffsets[i])));
  }
  Gadget& list = gadget(kList);
  listSetItems(list, names, printers.count);
  // An index beyond the present list, such as 5 with four printers, selects nothing, as does
  // having no printer chosen yet.
  list.list.selected = int16_t(c.chosen && c.listIndex < printers.count ? c.listIndex : -1);
  gadget(kPort1).toggle.state = c.port != 2;
  gadget(kPort2).toggle.state = c.port == 2;
  gadget(kNetwork).toggle.state = c.network;
  for (int type = 0; type < kPaperTypes; ++type) gadget(kPaperButtons[type]).toggle.state = c.paperType == type;
  fillSizes(paperWidth(c), paperHeight(c), false);
  // Forgets the last click, so one from an earlier opening can't complete a double click.
  lastClick = LastClick{};
}

// The list's keys (Home, End, the arrows up and down, the page keys and letters) move its
// selection; digits, "." and the editing keys go to the size fields.
constexpr int kListMoved = 100;

bool sizeFieldKey(uint16_t key) {
  return (key >= '0' && key <= '9') || key == '.' || key == KEY_BACKSPACE || key == KEY_DELETE ||
         key == KEY_LEFT || key == KEY_RIGHT || key == KEY_TAB || key == KEY_ENTER || key == KEY_ESC;
}

int listKeys(uint16_t key) {
  if (sizeFieldKey(key)) return 0;
  // 100 is no gadget's number, so run ignores it and goes on waiting.
  return listKey(printerRequester, gadget(kList), key) ? kListMoved : 0;
}

bool doubleClicked() {
  const int index = gadget(kList).list.selected;
  const uint32_t now = clockTicks();
  // The same row must be hit twice within 9 ticks: clicks at 100 and 109 count, at 100 and 110
  // don't. The test for index >= 0 keeps "no selection" from matching the initial -1.
  const bool twice = index >= 0 && index == lastClick.index && now - lastClick.tick <= kDoubleClickTicks;
  lastClick = LastClick{index, now};
  return twice;
}

// Needs a selected row, since the index goes straight into records and names; run answers true
// only when there is one.
PrinterPick pick() {
  const int index = gadget(kList).list.selected;
  PrinterPick p{};
  p.listIndex = index;
  p.recordNumber = printers.records[index];
  p.name = names[index];
  p.port = on(kPort2) ? 2 : 1;
  p.network = on(kNetwork);
  p.paperType = int16_t(paperTypeChosen());
  p.customWidth = typedInches(widthText);
  p.customHeight = typedInches(heightText);
  return p;
}

// Answers true for OK with a printer selected, false for cancel.
bool run() {
  for (;;) {
    const int answer = requesterWait(nullptr, listKeys);
    if (answer == kCancel) return false;
    // Using a size field means a custom size, so the paper buttons follow.
    if (answer == kWidthField || answer == kHeightField) toggleSet(printerRequester, gadget(kCustom), true);
    for (int type = 0; type < kPaperTypes; ++type) {
      // A named paper overwrites both size fields; choosing custom leaves the sizes as the
      // starting point.
      if (answer == kPaperButtons[type] && type != PAPER_CUSTOM) {
        fillSizes(paperTypeWidth(type), paperTypeHeight(type), true);
      }
    }
    // doubleClicked also records the click, so it is called just for answers from the list. OK
    // without a selected printer keeps the requester open.
    const bool chosen = answer == kOk || (answer == kList && doubleClicked());
    if (chosen && gadget(kList).list.selected >= 0) return true;
  }
}

}  // namespace

bool choosePrinter() {
  if (!printerListRead(printers)) {
    alertPrinterFile();
    return false;
  }
  if (!printerRequester.gadgets) requesterBuild(printerRequester, kDefinition, kTexts, nullptr);
  setUp();
  bool chosen = false;
  if (requesterOpen(printerRequester)) {
    const bool ok = run();
    requesterClose();
    // pick must come before printerListRelease, as the chosen name still points into the list.
    chosen = ok && printerChoose(pick());
  }
  printerListRelease(printers);
  return chosen;
}

void printerRequesterFree() { requesterFreeGadgets(printerRequester); }
