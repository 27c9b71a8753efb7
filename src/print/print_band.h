// Dithering the print band by band. Printed row r of the print comes from the page row
// r x pageHeight / printHeight (in landscape from the page column counted from the right
// edge); along the row an accumulator steps the page pixels so that the page's width maps
// onto the printed width. A dot of ink i is set where the dither threshold is below the
// pixel colour's amount of ink i.
#pragma once

#include <cstdint>

#include "print/print_ink.h"
#include "print/print_layout.h"

struct BandPrinter {
  PrintLayout layout;
  bool landscape = false;
  int pageWidth = 0;
  int pageHeight = 0;
  const InkAmounts* inks = nullptr;
  const DitherMatrix* matrix = nullptr;
  uint16_t (*pixel)(int x, int y) = nullptr;  // a page pixel, picture coordinates
  // The strip being printed: the print's columns [firstColumn, firstColumn + columns).
  int firstColumn = 0;
  int columns = 0;
  uint8_t* rowColours = nullptr;  // the colour of every dot of one printed row of the strip
  int rowSource = -1;             // the page row (column in landscape) rowColours holds
};

// The print's columns that fall into strip s (after the left offset in the first).
void bandStrip(BandPrinter& b, int strip, uint8_t* rowBuffer);
// Rows [firstRow, firstRow + rows) of the print into the planes (layout.planes of them,
// rows x bytesPerRow bytes each, cleared by the caller).
void ditherRows(BandPrinter& b, int firstRow, int rows, uint8_t* const planes[3]);
