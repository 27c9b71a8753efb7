// What printing keeps: the chosen printer and its paper (remembered in the preferences
// file with the printer's driver record), the print options of the run (a few of them
// remembered too), and what printing needs from the program around it.
#pragma once

#include <cstdint>

#include "display/screen_formats.h"

using Fixed = int32_t;  // signed 16.16

inline constexpr int kPrinterNameChars = 25;
inline constexpr int kDriverRecordMax = 256;

enum : int16_t { PAPER_LETTER = 0, PAPER_US_WIDE = 1, PAPER_CUSTOM = 2, PAPER_A4 = 3 };
inline constexpr int kPaperTypes = 4;

// The chosen printer (kept in the preferences file).
struct PrinterChoice {
  bool chosen;
  char name[kPrinterNameChars + 1];
  int16_t listIndex;       // its entry in the printer list
  int16_t recordNumber;    // its driver record in PRDRIVER.PSF
  uint16_t recordLength;
  uint8_t port;            // 1 or 2
  bool network;            // every page ends with byte 26
  int16_t paperType;       // PAPER_*
  Fixed customWidth;       // inches, for PAPER_CUSTOM
  Fixed customHeight;
};

// The chosen printer's driver record, in memory only while printing needs it; the rest of
// the time it is in the preferences file.
struct PrinterSettingsBlock {
  bool loaded;
  uint8_t data[kDriverRecordMax];
};

enum : uint8_t { SIZE_UNIT_PREFERENCE = 0, SIZE_UNIT_PIXELS_PER_INCH = 1, SIZE_UNIT_DOTS = 2 };
inline constexpr int kSizeUnits = 3;

// The option switches.
enum : uint8_t {
  PRINT_LINE_UNIFORMITY = 0x01,
  PRINT_SQUARE_SCREEN = 0x02,
  PRINT_SQUARE_PRINTER = 0x04,
  PRINT_CUSTOM_SIZE = 0x08,
  PRINT_BANNER = 0x10,
};

struct PrintOptions {
  bool colour;
  bool continuous;        // kept
  bool landscape;
  bool centre;
  int16_t copies;         // 1..99
  int16_t poster;         // 1..9
  uint8_t switches;       // PRINT_*
  uint8_t sizeUnit;       // SIZE_UNIT_*, kept
  bool colourCorrection;  // kept
  int16_t customWidth;    // printed dots; 0 follows from the page's proportions
  int16_t customHeight;
};

// Print statuses. The program sets 0, 3, 130 and 255; a module may report the others.
enum : uint16_t {
  PRINT_OK = 0,
  PRINT_NO_MEMORY = 3,
  PRINT_TOO_WIDE = 5,
  PRINT_OUT_OF_PAPER = 128,
  PRINT_OUT_OF_INK = 129,
  PRINT_NOT_ANSWERING = 130,
  PRINT_STOPPED = 255,
};

// Filled by the shell.
struct PrintEnvironment {
  const char* programDirectory = nullptr;  // "c:\path\", where the printer files are
  Aspect screenAspect;                     // the screen format's pixel aspect
  void (*readPrinterBlock)() = nullptr;    // the driver record from the preferences file
  void (*storeSettings)() = nullptr;       // the kept settings into the preferences record
  void (*writePreferences)() = nullptr;    // stored and written at once
  void (*preferencesChanged)() = nullptr;  // stored, written when the preferences are
};

extern PrinterChoice printerChoice;
extern PrinterSettingsBlock printerSettings;
extern PrintOptions printOptions;
extern PrintEnvironment printEnvironment;
extern uint16_t printStatus;

// The state of a fresh run: no printer, letter paper on port 1, one copy, automatic size.
void printSettingsReset();
// Paper width and height in inches for the choice's paper type.
Fixed paperWidth(const PrinterChoice& c);
Fixed paperHeight(const PrinterChoice& c);
Fixed paperTypeWidth(int type);
Fixed paperTypeHeight(int type);
// Copies and poster factors typed out of range become 1.
int16_t copiesOrOne(int value);
int16_t posterOrOne(int value);
// Automatic size, no custom size switch.
void printSizeAutomatic();
// The file name "c:\path\" + name in the program directory; false when it does not fit.
bool programFilePath(const char* name, char* out, int size);
