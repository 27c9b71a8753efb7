/*
 * Holds the state that printing shares: the chosen printer, its driver record, the options and the
 * current status. The reset gives usable starting values, and the helpers turn paper types into
 * 16.16 inches, bring typed numbers into range and build file paths.
 */
#include "print/print_settings.h"

#include <cstring>

PrinterChoice printerChoice;
PrinterSettingsBlock printerSettings;
PrintOptions printOptions;
PrintEnvironment printEnvironment;
uint16_t printStatus = PRINT_OK;

namespace {

constexpr Fixed kOneInch = 0x10000;
constexpr int kMostCopies = 99;
constexpr int kLargestPoster = 9;

constexpr Fixed inches(int numerator, int denominator) {
  return Fixed((int64_t(numerator) * kOneInch + denominator / 2) / denominator);
}
// An inch is 254 tenths of a millimetre, and 127 rounds to nearest: 210 mm becomes 541833, about
// 8.27 inches.
constexpr Fixed millimetres(int mm) { return Fixed((int64_t(mm) * kOneInch * 10 + 127) / 254); }

struct PaperSize {
  Fixed width;
  Fixed height;
};

// Letter, US wide, custom (the letter size until one is typed) and A4.
constexpr PaperSize kPapers[kPaperTypes] = {
    {inches(17, 2), inches(11, 1)},
    {inches(15, 1), inches(11, 1)},
    {inches(17, 2), inches(11, 1)},
    {millimetres(210), millimetres(297)},
};

}  // namespace

void printSettingsReset() {
  printerChoice = PrinterChoice{};
  printerChoice.port = 1;
  printerChoice.paperType = PAPER_LETTER;
  printerChoice.customWidth = kPapers[PAPER_CUSTOM].width;
  printerChoice.customHeight = kPapers[PAPER_CUSTOM].height;
  printerSettings = PrinterSettingsBlock{};
  printOptions = PrintOptions{};
  printOptions.centre = true;
  printOptions.copies = 1;
  printOptions.poster = 1;
  printStatus = PRINT_OK;
}

// A type outside the table falls back to letter instead of reading past kPapers.
Fixed paperTypeWidth(int type) { return kPapers[type >= 0 && type < kPaperTypes ? type : 0].width; }
Fixed paperTypeHeight(int type) { return kPapers[type >= 0 && type < kPaperTypes ? type : 0].height; }

Fixed paperWidth(const PrinterChoice& c) {
  return c.paperType == PAPER_CUSTOM ? c.customWidth : paperTypeWidth(c.paperType);
}

Fixed paperHeight(const PrinterChoice& c) {
  return c.paperType == PAPER_CUSTOM ? c.customHeight : paperTypeHeight(c.paperType);
}

// Out of range means 1, not the nearest limit: 100 copies become 1, not 99.
int16_t copiesOrOne(int value) { return int16_t(value >= 1 && value <= kMostCopies ? value : 1); }
int16_t posterOrOne(int value) { return int16_t(value >= 1 && value <= kLargestPoster ? value : 1); }

void printSizeAutomatic() {
  printOptions.switches = uint8_t(printOptions.switches & ~PRINT_CUSTOM_SIZE);
}

bool programFilePath(const char* name, char* out, int size) {
  const char* dir = printEnvironment.programDirectory ? printEnvironment.programDirectory : "";
  // The extra byte is for the closing zero. No separator is added, so the directory must end in
  // its own backslash; on failure out is left untouched.
  if (std::strlen(dir) + std::strlen(name) + 1 > size_t(size)) return false;
  std::strcpy(out, dir);
  std::strcat(out, name);
  return true;
}
