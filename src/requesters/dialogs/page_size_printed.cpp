/*
 * Converts a printer sheet, given in dots and dots per inch, into lengths for a label and into
 * page sizes in pixels. printedSheet fills the sheet that the label and both size functions work
 * from. screenPixelsPerInch is shared and must be set by screenPixelsPerInchFor before it is
 * handed to fullPageAtScreen.
 */
#include "requesters/dialogs/page_size_printed.h"

#include <algorithm>
#include <cstring>

#include "platform/number_text.h"
#include "print/print_size.h"

PixelsPerInch screenPixelsPerInch;

namespace {

// The screen the pixels per inch were computed for: a format change makes them anew.
int16_t knownWidth = 0;
int16_t knownHeight = 0;

constexpr int kFieldChars = 5;
// Eleven characters precede the width; its 5 and the 3 of " x " put the height at 11 + 5 + 3 = 19.
constexpr int kWidthAt = 11;
constexpr int kHeightAt = 19;

// dots x (units per inch / dots per inch), the factor truncated first, as 16.16.
int32_t inUnits(int dots, int dpi, const MeasuringUnit& unit) {
  if (dpi <= 0) return 0;
  // With 65536 units per inch and 300 dpi the factor is 218, so 2400 dots give 523200, about 7.98
  // and not 8.
  const uint32_t perDot = unit.unitsPerInch / uint32_t(dpi);
  return int32_t(perDot * uint32_t(dots));
}

void writeField(char* at, int32_t value) {
  char digits[16];
  formatFixed(value, digits, kFieldChars, false);
  // Longer numbers lose their tail; shorter ones leave the cells to their left untouched, so the
  // caller blanks the field first. No terminator is written.
  const size_t n = std::min<size_t>(std::strlen(digits), kFieldChars);
  std::memcpy(at + kFieldChars - n, digits, n);
}

}  // namespace

void screenPixelsPerInchFor(int screenWidth, int screenHeight, const Aspect& aspect) {
  PixelsPerInch& p = screenPixelsPerInch;
  if (p.x != 0 && p.y != 0 && knownWidth == screenWidth && knownHeight == screenHeight) return;
  p.x = int16_t(screenWidth / 8);
  // A width of 640 gives 80 across; an aspect of 10 to 11 then gives 80 * 10 / 11 = 72 down.
  p.y = int16_t(aspect.y ? p.x * aspect.x / aspect.y : p.x);
  knownWidth = int16_t(screenWidth);
  knownHeight = int16_t(screenHeight);
}

bool printedSheet(PrintedSheet* sheet) {
  PrintLayout layout;
  if (!printLayoutPortrait(layout)) return false;
  *sheet = PrintedSheet{layout.stripWidth, layout.pageLength, layout.horizontalDpi, layout.verticalDpi};
  return true;
}

void pageSizeFullPageLabel(char* text, const PrintedSheet& sheet, const MeasuringUnit& unit) {
  std::memset(text + kWidthAt, ' ', kFieldChars);
  std::memset(text + kHeightAt, ' ', kFieldChars);
  writeField(text + kWidthAt, inUnits(sheet.stripWidth, sheet.horizontalDpi, unit));
  writeField(text + kHeightAt, inUnits(sheet.pageLength, sheet.verticalDpi, unit));
}

PageSizeChoice fullPageAtScreen(const PrintedSheet& sheet, const PixelsPerInch& ppi, int screenWidth) {
  // Keeps the divisor above zero and within 16 bits.
  const auto dpi = [](int v) { return int16_t(std::clamp(v, 1, 32767)); };
  int w = muldiv(int16_t(sheet.stripWidth), ppi.x, dpi(sheet.horizontalDpi));
  int h = muldiv(int16_t(sheet.pageLength), ppi.y, dpi(sheet.verticalDpi));
  if (w != screenWidth && w > 0) {
    // The height is scaled by the old width, so it must come before w is replaced.
    h = muldiv(int16_t(h), int16_t(screenWidth), int16_t(w));
    w = screenWidth;
  }
  return PageSizeChoice{w, h};
}

PageSizeChoice fullPageAtPrinter(const PrintedSheet& sheet) { return PageSizeChoice{sheet.stripWidth, sheet.pageLength}; }
