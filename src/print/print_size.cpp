/*
 * Keeps the last known printer capabilities and the layout computed from them. The inputs are
 * gathered afresh from the global choice, options and picture for each computation, so a change to
 * them reaches printCurrentLayout only when printLayout runs again. The size field conversions
 * read their resolutions from that layout, so it has to be current before they are used.
 */
#include "print/print_size.h"

#include "input/measuring_units.h"
#include "page/page_document.h"

PrintLayout printCurrentLayout;

namespace {

PrinterCaps g_caps;
bool g_capsKnown = false;

constexpr int64_t kOne = 0x10000;

int pageWidth() { return picture.requestedWidth < picture.pictureWidth ? picture.requestedWidth : picture.pictureWidth; }

}  // namespace

void printerCapsLearn() {
  if (!printerChoice.chosen) return;
  if (printEnvironment.readPrinterBlock && !printerSettings.loaded) printEnvironment.readPrinterBlock();
  if (!printerSettings.loaded) return;
  // A module that was already loaded stays loaded; one brought in just to learn the capabilities
  // is released again.
  const bool wasLoaded = printerModule.segment != 0;
  if (!loadModule(printerSettings.data, printerChoice.recordLength)) return;
  printerCapsSet(moduleCaps());
  if (!wasLoaded) releaseModule();
}

namespace {

int roundedDots(int64_t fx) { return fx <= 0 ? 0 : int((fx + kOne / 2) >> 16); }

}  // namespace

void printerCapsSet(const PrinterCaps& caps) {
  g_caps = caps;
  g_capsKnown = true;
}

bool printerCapsKnown() { return g_capsKnown; }

LayoutInput printLayoutInput() {
  LayoutInput in{};
  in.caps = g_caps;
  in.paperWidth = paperWidth(printerChoice);
  in.paperHeight = paperHeight(printerChoice);
  in.options = printOptions;
  in.pageWidth = pageWidth();
  in.pageHeight = picture.pictureHeight;
  in.screenAspect = printEnvironment.screenAspect;
  return in;
}

void printLayout() {
  // printCurrentLayout keeps its earlier value in this case.
  if (!g_capsKnown) return;
  printCurrentLayout = computePrintLayout(printLayoutInput());
}

bool printLayoutPortrait(PrintLayout& out) {
  if (!printerChoice.chosen) return false;
  if (!g_capsKnown) printerCapsLearn();
  if (!g_capsKnown) return false;
  LayoutInput in = printLayoutInput();
  // Only the local copy is turned, so printOptions and printCurrentLayout keep the chosen
  // orientation.
  in.options.landscape = false;
  out = computePrintLayout(in);
  return true;
}

void printPageSizeChanged() {
  // The orientation is set first because the layout is computed from it.
  printOptions.landscape = pageWiderThanTall(pageWidth(), picture.pictureHeight, printEnvironment.screenAspect);
  printLayout();
}

Fixed printSizeShown(int dots, bool across) {
  const PrintLayout& l = printCurrentLayout;
  const bool landscape = printOptions.landscape;
  const int64_t dpi = across ? pictureAcrossDpi(l, landscape) : pictureDownDpi(l, landscape);
  const int64_t pixels = across ? pageWidth() : picture.pictureHeight;
  switch (printOptions.sizeUnit) {
    case SIZE_UNIT_DOTS: return Fixed(int64_t(dots) * kOne);
    case SIZE_UNIT_PIXELS_PER_INCH:
      // 640 pixels at 300 dots per inch spread over 2400 dots show as 80 pixels per inch.
      return dots > 0 ? Fixed(pixels * dpi * kOne / dots) : 0;
    default: return dpi > 0 ? Fixed(int64_t(dots) * currentUnit.unitsPerInch / dpi) : 0;
  }
}

int printSizeTyped(Fixed value, bool across) {
  const PrintLayout& l = printCurrentLayout;
  const bool landscape = printOptions.landscape;
  const int64_t dpi = across ? pictureAcrossDpi(l, landscape) : pictureDownDpi(l, landscape);
  const int64_t pixels = across ? pageWidth() : picture.pictureHeight;
  int dots = 0;
  switch (printOptions.sizeUnit) {
    case SIZE_UNIT_DOTS: dots = int(value >> 16); break;
    // One kOne cancels the scale of value and the other leaves a 16.16 result to round: 80 pixels
    // per inch for 640 pixels at 300 dots per inch gives 2400 dots.
    case SIZE_UNIT_PIXELS_PER_INCH: dots = value > 0 ? roundedDots(pixels * dpi * kOne * kOne / value) : 0; break;
    default: dots = roundedDots(int64_t(value) * currentUnit.inchesPerUnit / kOne * dpi); break;
  }
  return dots < kLargestPrintDots ? dots : kLargestPrintDots;
}
