/*
 * Carries the printer choice and print options between the flat preferences record and the live
 * records that printing works on, replacing out-of-range values on the way in. Start-up hands
 * printing three hooks built on the same store step: one only updates the record in memory, one
 * also marks it dirty, and one writes the file at once.
 */
#include "shell/printer_prefs.h"

#include <cstring>

#include "print/print_size.h"
#include "shell/run_state.h"

namespace {

// The port in bit 0 (0 port 1, 1 port 2) and the network switch in bit 1 of the print
// option word; the three option bytes hold continuous paper, the size unit and colour
// correction; the module fields hold the driver record's number and length.
constexpr int16_t kOptionPort2 = 0x01;
constexpr int16_t kOptionNetwork = 0x02;

void store() { printerPrefsStore(prefs); }

void storeAndMarkDirty() {
  store();
  runState.preferencesDirty = true;
}

void storeAndWrite() {
  // The store must come first: prefsWrite encodes prefs as it stands and clears the dirty flag.
  store();
  prefsWrite();
}

}  // namespace

void printerPrefsApply(const Preferences& p) {
  PrinterChoice& c = printerChoice;
  c.chosen = p.printerChosen != 0;
  std::memcpy(c.name, p.printerModuleName, sizeof c.name);
  c.name[kPrinterNameChars] = 0;
  c.listIndex = p.printerSelection;
  c.recordNumber = p.printerModuleIndex;
  // The record keeps the length as a signed word; the casts preserve its bits, so 40000 is stored
  // as -25536 and read back as 40000.
  c.recordLength = uint16_t(p.printerModuleNumber);
  c.port = (p.printOption & kOptionPort2) ? 2 : 1;
  c.network = (p.printOption & kOptionNetwork) != 0;
  c.paperType = p.paperSize >= 0 && p.paperSize < kPaperTypes ? p.paperSize : int16_t(PAPER_LETTER);
  c.customWidth = p.paperWidth;
  c.customHeight = p.paperHeight;
  printOptions.continuous = p.printOptions[0] != 0;
  printOptions.sizeUnit = p.printOptions[1] < kSizeUnits ? p.printOptions[1] : uint8_t(SIZE_UNIT_PREFERENCE);
  printOptions.colourCorrection = p.printOptions[2] != 0;
}

void printerPrefsStore(Preferences& p) {
  const PrinterChoice& c = printerChoice;
  p.printerChosen = c.chosen ? 1 : 0;
  prefsSetPrinterName(p, c.name);
  p.printerSelection = c.listIndex;
  p.printerModuleIndex = c.recordNumber;
  p.printerModuleNumber = int16_t(c.recordLength);
  // Port 2 with the network on gives 1 | 2 = 3; other bits read from a file are dropped.
  p.printOption = int16_t((c.port == 2 ? kOptionPort2 : 0) | (c.network ? kOptionNetwork : 0));
  p.paperSize = c.paperType;
  p.paperWidth = c.customWidth;
  p.paperHeight = c.customHeight;
  p.printOptions[0] = printOptions.continuous ? 1 : 0;
  p.printOptions[1] = printOptions.sizeUnit;
  p.printOptions[2] = printOptions.colourCorrection ? 1 : 0;
}

void printerPrefsReadBlock() {
  // Reading without apply still refreshes prefs.printerModuleNumber, the source of the length
  // below; after a failed read the earlier number stays.
  prefsRead(false);
  printerChoice.recordLength = uint16_t(prefs.printerModuleNumber);
}

void printerPrefsStartup(int format) {
  PrintEnvironment& e = printEnvironment;
  e.programDirectory = runState.homeDirectory;
  e.screenAspect = screenFormat(format).aspect;
  e.readPrinterBlock = printerPrefsReadBlock;
  e.storeSettings = store;
  e.writePreferences = storeAndWrite;
  e.preferencesChanged = storeAndMarkDirty;
}
