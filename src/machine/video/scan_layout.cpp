/*
 * Works out picture geometry and colour indices purely from the register values passed in. The
 * layout functions combine display ends, cell height, offset and start address into sizes and byte
 * positions; the colour functions chain plane enable, palette registers, colour select and DAC
 * mask. Nothing is kept between calls, so a changed register shows in the next result.
 */
#include "machine/video/scan_layout.h"

namespace machine::vga {

namespace {
constexpr int kDotsPerCharacterClock = 8;

uint32_t startAddress(const Registers& r) {
  return uint32_t(r.crtc[crtc::kStartHigh] << 8 | r.crtc[crtc::kStartLow]);
}

// Bytes of video memory per CRTC address: 4 in double-word mode, 1 in byte mode, else 2.
uint32_t addressBytes(const Registers& r) {
  // Double-word mode is tested first and wins even when the byte mode bit is also set.
  if (r.crtc[crtc::kUnderline] & crtc::kUnderlineDoubleWord) return 4;
  return (r.crtc[crtc::kModeControl] & crtc::kModeControlByteMode) ? 1 : 2;
}
}  // namespace

bool graphicsMode(const Registers& r) { return r.ac[ac::kModeControl] & ac::kModeGraphics; }
int scanLinesPerRow(const Registers& r) { return (r.crtc[crtc::kMaxScanLine] & crtc::kMaxScanLineMask) + 1; }

bool planarAddressing(const Registers& r) {
  const uint8_t mode = r.seq[seq::kMemoryMode];
  return !(mode & seq::kMemoryChain4) && (mode & seq::kMemoryOddEvenOff);
}
bool eightBitColour(const Registers& r) { return r.ac[ac::kModeControl] & ac::kModeEightBit; }
bool displayBlanked(const Registers& r) { return !(r.acIndex & ac::kPaletteAddressSource); }

// The line count is ten bits over two registers, holding the last line shown: DFh with overflow
// bit 8 set is 479, so 480 lines.
int shownLines(const Registers& r) {
  const uint8_t overflow = r.crtc[crtc::kOverflow];
  int end = r.crtc[crtc::kVerticalDisplayEnd];
  if (overflow & crtc::kOverflowDisplayEnd8) end |= 0x100;
  if (overflow & crtc::kOverflowDisplayEnd9) end |= 0x200;
  return end + 1;
}

// The register holds the last character shown: 79 gives 640 dots. The 8 is fixed, so 9-dot text is
// sized by textLayout instead.
int shownDots(const Registers& r) {
  return (r.crtc[crtc::kHorizontalDisplayEnd] + 1) * kDotsPerCharacterClock;
}

TextLayout textLayout(const Registers& r) {
  TextLayout t;
  t.columns = r.crtc[crtc::kHorizontalDisplayEnd] + 1;
  t.cellWidth = (r.seq[seq::kClocking] & seq::kClockingEightDots) ? 8 : 9;
  t.cellHeight = scanLinesPerRow(r);
  int lines = shownLines(r);
  // Doubled lines halve the height before rows are counted: 400 lines with 8-line cells give 25
  // rows, and an incomplete last row is dropped.
  if (r.crtc[crtc::kMaxScanLine] & crtc::kMaxScanLineDouble) lines /= 2;
  t.rows = lines / t.cellHeight;
  // A text cell is a character byte and an attribute byte; the offset counts cell pairs.
  t.startByte = startAddress(r) * 2;
  // An offset of 40 gives 160 bytes, which is 80 cells.
  t.rowBytes = uint32_t(r.crtc[crtc::kOffset]) * 4;
  const int underline = r.crtc[crtc::kUnderline] & crtc::kUnderlineLocationMask;
  // A location below the last line of the cell never shows, so it counts as no underline.
  t.underlineLine = underline < t.cellHeight ? underline : -1;
  const uint8_t mode = r.ac[ac::kModeControl];
  t.lineGraphics = mode & ac::kModeLineGraphics;
  t.blink = mode & ac::kModeBlink;
  return t;
}

namespace {
GraphicsLayout graphicsLayout(const Registers& r, int dotsPerPixel) {
  GraphicsLayout p;
  p.width = shownDots(r) / dotsPerPixel;
  // Rows can repeat through the cell height, the doubling bit or both. Mode 13h uses the first:
  // 400 lines at 2 a row give 200.
  int lines = shownLines(r) / scanLinesPerRow(r);
  if (r.crtc[crtc::kMaxScanLine] & crtc::kMaxScanLineDouble) lines /= 2;
  p.height = lines;
  p.startByte = startAddress(r) * addressBytes(r);
  // Offset 40 gives 320 bytes in double-word mode but 80 in byte mode.
  p.rowBytes = uint32_t(r.crtc[crtc::kOffset]) * 2 * addressBytes(r);
  return p;
}
}  // namespace

// Two dot clocks make one 256-colour pixel.
GraphicsLayout packedLayout(const Registers& r) { return graphicsLayout(r, 2); }
GraphicsLayout planarLayout(const Registers& r) { return graphicsLayout(r, 1); }

uint32_t dacRgb(const Dac& dac, uint8_t value) { return dacColourRgb(dac.colour[value & dac.mask]); }

uint8_t egaPaletteValue(const Registers& r, uint8_t colour) {
  constexpr uint8_t kColourMask = 0x0F;
  constexpr uint8_t kPaletteMask = 0x3F;
  // Plane enable acts on the register number, not on its contents: colour 0Fh with enable 07h
  // reads palette register 7.
  return r.ac[colour & r.ac[ac::kPlaneEnable] & kColourMask] & kPaletteMask;
}

uint8_t attributeDacIndex(const Registers& r, uint8_t colour) {
  constexpr uint8_t kColourMask = 0x0F;
  constexpr uint8_t kSelectBits54 = 0x03;  // colour select bits 0-1 become DAC bits 4-5
  constexpr uint8_t kSelectBits76 = 0x0C;  // colour select bits 2-3 become DAC bits 6-7
  const uint8_t select = r.ac[ac::kColourSelect];
  uint8_t index = egaPaletteValue(r, colour);
  // With this bit set, palette bits 4-5 give way to colour select. Palette 3Fh with select 05h
  // becomes 1Fh, then 5Fh once bits 6-7 are added; with it clear the result is 7Fh.
  if (r.ac[ac::kModeControl] & ac::kModePaletteBits54) {
    index = uint8_t((index & kColourMask) | (select & kSelectBits54) << 4);
  }
  return uint8_t(index | (select & kSelectBits76) << 4);
}

uint8_t packedDacIndex(const Registers& r, uint8_t pixel) {
  // Only the low four bits of each palette register count, so registers holding their own numbers
  // pass the pixel through unchanged.
  return uint8_t((r.ac[pixel >> 4] & 0x0F) << 4 | (r.ac[pixel & 0x0F] & 0x0F));
}

}  // namespace machine::vga
