// The loaded printer module: a module file read whole into a DOS block and called at its
// entry offsets with a register file (the registers of each call are listed with the
// calls below). The module sends its bytes through putPrinterByte.
#pragma once

#include <cstdint>

#include "platform/machine_link.h"

inline constexpr int kModuleNumberAt = 30;  // in the driver record
inline constexpr int kHighestModule = 3;
inline constexpr char kFatalModuleNumber[] = "QK1";

// The capabilities record the module answers when it is set up.
struct PrinterCaps {
  uint16_t horizontalDpi;
  uint16_t verticalDpi;
  uint8_t widthEighths;  // printable width
  bool colour;
  uint8_t topMargin;     // 1/128 inch; 0: no top margin and half an inch at the bottom
  uint8_t leftMargin;    // 1/128 inch
  uint8_t pins;          // rows of one pass
};

struct LoadedModule {
  int number = -1;
  uint16_t segment = 0;    // the module block; 0 when none is loaded
  FarPtr capabilities;
  uint16_t workArea = 0;   // DOS block of the work area, or of the 1-byte stand-in
};
extern LoadedModule printerModule;

// Loads module byte 30 of the record (kept when it is already loaded) and sets it up with
// the record: DS:BX the record, CX its length -> DX:AX the capabilities. A number above 3
// and a missing module file end the program; false when the record cannot be handed
// over (no room in the data segment).
bool loadModule(const uint8_t* record, uint16_t length);
// Asks the module for its work area size (AX) and gives it the area (ES:BX); false when
// the memory cannot be had.
bool moduleWorkArea();
// Frees the work area and the module block.
void releaseModule();
PrinterCaps moduleCaps();

// The printing calls: reset and start of a page pass, a band (DS:SI the table of three far
// pointers to the planes, in the data segment; AX rows, BX pins, CX bytes per row, DX left
// skip in bytes), the eject, and paper skipped (AX rows).
void moduleResetPass();
void moduleStartPass();
void moduleBand(FarPtr planeTable, int rows, int pins, int bytesPerRow, int leftSkip);
void moduleEject();
void moduleSkip(int rows);
