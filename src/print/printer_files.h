// The two printer files in the program's directory: the printer list "PRLIST.PSF" (a
// count, each printer's driver record number stored negated, then the names) and the
// driver records "PRDRIVER.PSF" (a table of 64 file offsets, each record a 16-bit length
// and its bytes).
#pragma once

#include <cstdint>

#include "platform/machine_link.h"
#include "print/print_settings.h"

inline constexpr int kMostPrinters = 200;
inline constexpr int kPrinterNamesBytes = 4000;
inline constexpr int kDriverRecordLeast = 8;

// Fatal conditions of a corrupt list.
inline constexpr char kFatalPrinterCount[] = "PR3";   // more than 200 printers
inline constexpr char kFatalNameBlock[] = "PR1";      // no room for the names
inline constexpr char kFatalNameOverrun[] = "PR2";    // a name runs past the file's end

struct PrinterList {
  int count;
  uint8_t records[kMostPrinters];   // driver record numbers
  uint16_t nameOffsets[kMostPrinters];
  FarPtr names;                     // kPrinterNamesBytes in the data segment
};

// Reads the list; false when the file cannot be read (the caller says so). Names are cut
// to 25 characters.
bool printerListRead(PrinterList& list);
void printerListRelease(PrinterList& list);
// Entry i's name (host copy, at most 25 characters).
void printerListName(const PrinterList& list, int i, char* out);
// The driver record number that a list byte stands for.
inline int driverRecordOfByte(uint8_t b) { return (256 - b) & 255; }

// Reads driver record k into out (kDriverRecordMax bytes); false when the file, the table
// entry or the record cannot be read or the length is outside 8..256.
bool driverRecordRead(int k, uint8_t* out, uint16_t* length);
