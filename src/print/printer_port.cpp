/*
 * Passes module bytes to the BIOS printer service and reports the print status back.
 */
#include "print/printer_port.h"

#include "platform/printer_bios.h"
#include "platform/alert_messages.h"
#include "print/print_settings.h"

uint16_t putPrinterByte(uint8_t byte) {
  // A timeout repeats the same byte until it is accepted or the user declines, which changes
  // printStatus and ends the loop.
  while (printStatus == PRINT_OK || printStatus == PRINT_STOPPED) {
    const uint8_t status = printerSendByte(printerChoice.port == 2 ? 1 : 0, byte);
    if (!(status & PRINTER_TIME_OUT)) break;
    if (!askPrinterRetry()) printStatus = PRINT_NOT_ANSWERING;
  }
  return printStatus;
}

FarPtr printerByteRoutine() {
  // One routine per machine: a test builds many.
  static machine::Machine* owner = nullptr;
  static FarPtr routine;
  // A routine made for another machine is not reused.
  if (owner != &platformMachine()) {
    owner = &platformMachine();
    routine = makeFarRoutine([](Regs& r) { r.ax = putPrinterByte(r.al()); });
  }
  return routine;
}
