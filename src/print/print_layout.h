// The print size: from the printer's capabilities, the paper, the options and the page,
// everything the job needs in printer dots. Computed in 16.16 fixed point and rounded to
// whole dots.
#pragma once

#include <cstdint>

#include "display/screen_formats.h"
#include "print/print_settings.h"
#include "print/printer_module.h"

inline constexpr int kLargestPrintDots = 32767;
inline constexpr int kLeastPrintDots = 10;

struct LayoutInput {
  PrinterCaps caps;
  Fixed paperWidth;   // inches
  Fixed paperHeight;
  PrintOptions options;
  int pageWidth;      // page pixels
  int pageHeight;
  Aspect screenAspect;
};

struct PrintLayout {
  int horizontalDpi;  // after "treat printer pixels as square"
  int verticalDpi;
  int stripWidth;     // printable width of one sheet
  int pageLength;     // printable length of one sheet
  int widthLimit;
  int heightLimit;
  int width;          // the print on the paper (turned in landscape)
  int height;
  int leftOffset;     // in the first strip, a whole number of bytes
  int topOffset;      // on the first page
  int pins;
  int bytesPerRow;
  int planes;         // 1 black or 3 inks
  int strips;         // strips the print covers
  bool pageBreaks;    // false: continuous paper or banner, no page ends
};

PrintLayout computePrintLayout(const LayoutInput& in);

// The print's size in the picture's own orientation (width along the picture's rows),
// which is what the size fields show and take.
inline int pictureAcrossDots(const PrintLayout& l, bool landscape) { return landscape ? l.height : l.width; }
inline int pictureDownDots(const PrintLayout& l, bool landscape) { return landscape ? l.width : l.height; }
// The printer resolution along the picture's width and height.
inline int pictureAcrossDpi(const PrintLayout& l, bool landscape) {
  return landscape ? l.verticalDpi : l.horizontalDpi;
}
inline int pictureDownDpi(const PrintLayout& l, bool landscape) {
  return landscape ? l.horizontalDpi : l.verticalDpi;
}
// Landscape when the page, corrected for the pixel aspect, is wider than tall.
bool pageWiderThanTall(int pageWidth, int pageHeight, Aspect aspect);
