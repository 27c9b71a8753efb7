/*
 * Carries a printer choice into the shared settings and runs the print command around the printer
 * module. printerChoose reads a driver record and loads its module; printModuleReady loads it
 * again from the kept record and gets its work area; printCopies then prints and releases it.
 * printCopies loads nothing itself, so printModuleReady has to succeed before each use.
 */
#include "print/print_command.h"

#include <cstring>

#include "input/input_events.h"
#include "platform/bios.h"
#include "print/print_job.h"
#include "platform/alert_messages.h"
#include "print/print_size.h"
#include "print/printer_files.h"
#include "print/printer_module.h"

namespace {

constexpr Fixed kOneInch = 0x10000;
constexpr int kCopyPauseHundredths = 3000;

Fixed atLeastAnInch(Fixed v) { return v < kOneInch ? kOneInch : v; }

// Takes events until the queue answers EV_NONE, so that keys and clicks made while printing do not
// act on the program afterwards.
void discardInput() {
  InputEvent e;
  while (getEvent(kMaskAll, e) != EV_NONE) {
  }
}

}  // namespace

bool printerChoose(const PrinterPick& pick) {
  std::memset(printerChoice.name, 0, sizeof printerChoice.name);
  std::strncpy(printerChoice.name, pick.name, kPrinterNameChars);
  uint16_t length = 0;
  if (!driverRecordRead(pick.recordNumber, printerSettings.data, &length)) {
    // The read goes straight into the shared settings buffer, so after a failure its contents can
    // no longer count as a loaded record.
    printerSettings.loaded = false;
    printerChoice.chosen = false;
    alertPrinterFile();
    return false;
  }
  printerSettings.loaded = true;
  if (!loadModule(printerSettings.data, length)) {
    printerChoice.chosen = false;
    alertPrinterDriver();
    return false;
  }
  // The capabilities come from the module just loaded, so this has to follow loadModule.
  const PrinterCaps caps = moduleCaps();
  printerCapsSet(caps);
  printerChoice.chosen = true;
  printerChoice.listIndex = int16_t(pick.listIndex);
  printerChoice.recordNumber = int16_t(pick.recordNumber);
  printerChoice.recordLength = length;
  // Values other than 2 become port 1, so 0 is accepted too.
  printerChoice.port = pick.port == 2 ? 2 : 1;
  printerChoice.network = pick.network;
  printerChoice.paperType = pick.paperType;
  // For other paper types the custom size is left alone, so an earlier one survives the change.
  if (pick.paperType == PAPER_CUSTOM) {
    printerChoice.customWidth = atLeastAnInch(pick.customWidth);
    printerChoice.customHeight = atLeastAnInch(pick.customHeight);
  }
  printOptions.colour = caps.colour;
  // A colour printer switches correction on again at each choice; for others the setting is kept,
  // and inkOf ignores it without colour printing.
  if (caps.colour) printOptions.colourCorrection = true;
  printSizeAutomatic();
  if (printEnvironment.writePreferences) printEnvironment.writePreferences();
  printLayout();
  return true;
}

bool printModuleReady() {
  // The kept record is read on demand, once; later calls find loaded set and go straight to
  // loadModule.
  if (printEnvironment.readPrinterBlock && !printerSettings.loaded) printEnvironment.readPrinterBlock();
  const bool loaded = printerSettings.loaded && loadModule(printerSettings.data, printerChoice.recordLength);
  if (loaded) printerCapsSet(moduleCaps());
  if (loaded && moduleWorkArea()) return true;
  // Reached when the record, the module or the work area fails, so a module without its work area
  // does not stay loaded.
  releaseModule();
  alertPrinterDriver();
  return false;
}

uint16_t printCopies() {
  const int copies = copiesOrOne(printOptions.copies);
  uint16_t status = PRINT_OK;
  for (int copy = 0; copy < copies && status == PRINT_OK; ++copy) {
    // The pause falls between copies, not before the first or after the last: three copies wait
    // twice.
    if (copy > 0) waitHundredths(kCopyPauseHundredths);
    status = printJob();
  }
  discardInput();
  releaseModule();
  alertPrinterStatus(status);
  return status;
}
