// The steps of choosing a printer and of the print command that come after their
// requesters: taking the chosen printer, loading the module for printing, the copies.
#pragma once

#include <cstdint>

#include "print/print_settings.h"

struct PrinterPick {
  int listIndex;
  int recordNumber;
  const char* name;
  uint8_t port;
  bool network;
  int16_t paperType;
  Fixed customWidth;   // inches
  Fixed customHeight;
};

// OK in the printer-choice requester: reads the driver record and loads its module; false
// (with the message) when the record cannot be read, and then no printer is chosen.
bool printerChoose(const PrinterPick& pick);

// Before the print options requester: the module from the driver record kept with the
// preferences, and its work area; false (with the message) when that fails.
bool printModuleReady();
// Every copy, 30 seconds apart, until one fails; then the pending input goes, the module
// is released and the status is reported. Answers the status.
uint16_t printCopies();
