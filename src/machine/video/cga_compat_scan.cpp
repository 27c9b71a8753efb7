// Two families of small pixels that take their colours from the palette registers:
// the CGA's modes on the EGA and VGA (04h, 06h), where the mode control's CGA addressing
// puts the odd scan line of each pair 8 KB further on and the pixels are the bit pairs of
// the odd/even memory (4 colours) or the bits of the planes (2 colours); and the ATI's
// 1024 x 768 mode of two 4-bit pixels a byte, one dot clock a pixel from linear memory.
#include "machine/video/pixel_rows.h"
#include "machine/video/scan_layout.h"

namespace machine::vga {

namespace {
PixelRows rowsOf(const ScanSource& s, int bitsPerPixel, bool planar, int linesPerRow) {
  const GraphicsLayout g = planarLayout(s.regs);
  PixelRows p;
  p.planar = planar;
  p.bitsPerPixel = bitsPerPixel;
  p.linesPerRow = linesPerRow;
  p.width = g.width;
  p.height = g.height * linesPerRow;
  p.startByte = g.startByte;
  p.rowBytes = g.rowBytes;
  p.span = planar ? s.planeBytes : s.memoryBytes;
  return p;
}

void scanThroughPalette(const ScanSource& s, const PixelRows& p, Frame& frame) {
  if (displayBlanked(s.regs)) {
    blankFrame(frame, p.width, p.height);
    return;
  }
  scanPixelRows(s, p, attributeColours(s, p.height), frame);
}

void scanCgaCompat(const ScanSource& s, Frame& frame) {
  const Registers& r = s.regs;
  const int bits = r.gc[gc::kMode] & gc::kModeShiftInterleave ? 2 : 1;
  scanThroughPalette(s, rowsOf(s, bits, planarAddressing(r), scanLinesPerRow(r)), frame);
}

void scanNibbles(const ScanSource& s, Frame& frame) { scanThroughPalette(s, rowsOf(s, 4, false, 1), frame); }
}  // namespace

const ScanFamily kCgaCompatFamily{"CGA modes of the EGA and VGA", false, scanCgaCompat};
const ScanFamily kNibbleFamily{"packed 16 colours", false, scanNibbles};

}  // namespace machine::vga
