#include "print/print_band.h"

#include <algorithm>

namespace {

// Page pixels along the printed row: source x for portrait, source y for landscape.
int sourceAlong(const BandPrinter& b) { return b.landscape ? b.pageHeight : b.pageWidth; }
int sourceAcross(const BandPrinter& b) { return b.landscape ? b.pageWidth : b.pageHeight; }

// The page line (row in portrait, column in landscape) that printed row r shows.
int sourceLine(const BandPrinter& b, int r) {
  const int line = int(int64_t(r) * sourceAcross(b) / b.layout.height);
  return b.landscape ? b.pageWidth - 1 - line : line;
}

uint16_t pixelAt(const BandPrinter& b, int line, int along) {
  return b.landscape ? b.pixel(line, along) : b.pixel(along, line);
}

// The colours of the strip's dots of one page line, each page pixel read once.
void fillRow(BandPrinter& b, int line) {
  const int total = sourceAlong(b);
  const int printed = b.layout.width;
  int64_t scaled = int64_t(b.firstColumn) * total;
  int along = int(scaled / printed);
  int acc = int(scaled % printed);
  int read = -1;
  uint8_t colour = 0;
  for (int i = 0; i < b.columns; ++i) {
    if (along != read) {
      colour = uint8_t(pixelAt(b, line, std::min(along, total - 1)));
      read = along;
    }
    b.rowColours[i] = colour;
    acc += total;
    while (acc >= printed) {
      acc -= printed;
      ++along;
    }
  }
  b.rowSource = line;
}

}  // namespace

void bandStrip(BandPrinter& b, int strip, uint8_t* rowBuffer) {
  const PrintLayout& l = b.layout;
  const int start = strip * l.stripWidth - l.leftOffset;  // print column at the strip's left edge
  b.firstColumn = std::max(start, 0);
  const int end = std::min(start + l.stripWidth, l.width);
  b.columns = std::max(end - b.firstColumn, 0);
  b.rowColours = rowBuffer;
  b.rowSource = -1;
}

void ditherRows(BandPrinter& b, int firstRow, int rows, uint8_t* const planes[3]) {
  const PrintLayout& l = b.layout;
  for (int k = 0; k < rows; ++k) {
    const int r = firstRow + k;
    const int line = sourceLine(b, r);
    if (line != b.rowSource) fillRow(b, line);
    for (int p = 0; p < l.planes; ++p) {
      uint8_t* out = planes[p] + size_t(k) * size_t(l.bytesPerRow);
      for (int i = 0; i < b.columns; ++i) {
        const uint8_t amount = b.inks[b.rowColours[i]].ink[p];
        if (inkDot(*b.matrix, r, b.firstColumn + i, amount)) out[i >> 3] |= uint8_t(0x80 >> (i & 7));
      }
    }
  }
}
