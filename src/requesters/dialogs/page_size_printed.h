// The page size requester's printed-page sizes: a full sheet of the chosen printer and
// paper in portrait, at the screen's resolution or at the printer's.
#pragma once

#include <cstdint>

#include "display/screen_formats.h"
#include "input/measuring_units.h"

// The screen taken as 8 inches wide, its pixels counted per inch across and down.
struct PixelsPerInch {
  int16_t x = 0;
  int16_t y = 0;
};
extern PixelsPerInch screenPixelsPerInch;

// One sheet's printable part in printer dots and the printer's resolution.
struct PrintedSheet {
  int stripWidth;
  int pageLength;
  int horizontalDpi;
  int verticalDpi;
};

// screenPixelsPerInch for a screen, computed when it is not yet known for this screen.
void screenPixelsPerInchFor(int screenWidth, int screenHeight, const Aspect& aspect);
// The sheet of the chosen printer and paper in portrait; false without a printer or when
// its capabilities cannot be had.
bool printedSheet(PrintedSheet* sheet);
// The label "fULl pAGe (????? x ?????)" with the sheet's printable width and height in
// the unit, right-aligned in the two five-character fields.
void pageSizeFullPageLabel(char* text, const PrintedSheet& sheet, const MeasuringUnit& unit);

struct PageSizeChoice {
  int w;
  int h;
};
// The full sheet at the screen's resolution, scaled to exactly the screen's width.
PageSizeChoice fullPageAtScreen(const PrintedSheet& sheet, const PixelsPerInch& ppi, int screenWidth);
// One pixel per printer dot.
PageSizeChoice fullPageAtPrinter(const PrintedSheet& sheet);
