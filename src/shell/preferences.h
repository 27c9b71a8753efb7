// The preferences file "quol-pnt" in the home directory: a 68-byte record and the
// 256-byte settings block of the chosen printer module. The record below is also where the
// remembered settings of the spare page, printing and the Preferences menu are kept, so
// every field a file holds is written back as it was read.
#pragma once

#include <cstdint>

#include "print/print_settings.h"

inline constexpr int kPrefsRecordBytes = 68;
inline constexpr int kPrinterBlockBytes = 256;
inline constexpr int kPrefsFileBytes = kPrefsRecordBytes + kPrinterBlockBytes;
inline constexpr int16_t kPrefsVersion = 16;
inline constexpr int kPrinterNameBytes = 26;  // up to 25 characters and a NUL
inline constexpr char kPrefsFileName[] = "quol-pnt";
inline constexpr int16_t kSpareStartupDrive = -1;  // the spare page goes to the start-up drive

struct Preferences {
  int16_t version;
  int16_t sparePageFlag;     // keep a quarter screen free beside a memory spare; on, and
                             // written but not applied when read
  int16_t sparePageDrive;    // the spare page file's drive: -1 the start-up drive, 0..5 A-F
  uint8_t fastFeedback;
  uint8_t antiAlias;         // written, not applied when read
  uint8_t colorize;          // written, not applied when read
  uint8_t reserved9;
  uint8_t squareAspect;
  uint8_t lastFormat;        // 0..22; the run state's copy is the one in use
  uint8_t vgaCard;           // 0..19; videoChoice's copy is the one in use
  uint8_t oldFileFormat;
  uint8_t reserved14;        // always read back as 0
  uint8_t videoPatterns;
  uint8_t halftones;
  uint8_t backupPicture;
  uint8_t reserved18;
  uint8_t measuringUnit;     // 0 inches, 1 centimetres, 2 points
  uint8_t printerChosen;     // 1: the printer settings block is valid
  uint8_t printOptions[3];
  int16_t printerSelection;
  int16_t paperSize;
  int16_t printOption;
  int32_t paperWidth;        // inches, 16.16
  int32_t paperHeight;
  int16_t printerModuleIndex;
  char printerModuleName[kPrinterNameBytes];
  int16_t printerModuleNumber;
};

// The chosen printer module's settings block is printing's (printerSettings).
static_assert(sizeof PrinterSettingsBlock{}.data == kPrinterBlockBytes);

extern Preferences prefs;

Preferences prefsDefaults();

// Reads the file from the home directory. With apply every remembered setting takes the
// file's value (the defaults when the file is missing, short or foreign); without it only
// the printer settings block is installed.
void prefsRead(bool apply);
// Writes the file (silently gives up on failure), clears the dirty flag and releases the
// printer settings block.
void prefsWrite();

// The module name as stored: cut to 25 characters.
void prefsSetPrinterName(Preferences& p, const char* name);

// The record's bytes, little-endian as on disk.
void prefsEncode(const Preferences& p, uint8_t* out);  // kPrefsRecordBytes
Preferences prefsDecode(const uint8_t* in);
