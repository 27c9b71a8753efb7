// Text modes: character and attribute bytes drawn through the character generator, and
// the same page read back as UTF-8. The cursor is not drawn, so shots do not depend on
// when they are taken; blinking characters are shown in their visible phase.
#include <array>

#include "fonts/cp437.h"
#include "machine/video/scan_family.h"
#include "machine/video/scan_layout.h"

namespace machine::vga {

namespace {
constexpr uint8_t kLineGraphicsFirst = 0xC0;
constexpr uint8_t kLineGraphicsLast = 0xDF;
constexpr uint8_t kUnderlineAttribute = 0x01;  // foreground 1, background 0
constexpr uint8_t kUnderlineMask = 0x77;

struct Cell {
  uint8_t code;
  uint8_t attribute;
};

Cell cellAt(const ScanSource& s, const TextLayout& t, int column, int row) {
  const uint32_t at = t.startByte + uint32_t(row) * t.rowBytes + uint32_t(column) * 2;
  return Cell{s.memory[at % s.memoryBytes], s.memory[(at + 1) % s.memoryBytes]};
}

// The dots of one scan line of a cell, leftmost in bit 8 of a 9-dot cell (bit 7 of 8).
unsigned cellDots(const ScanSource& s, const TextLayout& t, Cell c, int line) {
  if ((c.attribute & kUnderlineMask) == kUnderlineAttribute && line == t.underlineLine) return 0x1FF;
  const unsigned glyph = s.charGen[c.code * kGlyphBytes + line];
  if (t.cellWidth == 8) return glyph;
  const bool copyLast = t.lineGraphics && c.code >= kLineGraphicsFirst && c.code <= kLineGraphicsLast;
  return glyph << 1 | (copyLast ? (glyph & 1) : 0);
}

void drawCell(const ScanSource& s, const TextLayout& t, const std::array<uint32_t, 16>& colours,
              Cell c, uint32_t* topLeft, int stride) {
  const uint32_t fg = colours[c.attribute & 0x0F];
  const uint32_t bg = colours[t.blink ? (c.attribute >> 4) & 0x07 : c.attribute >> 4];
  for (int line = 0; line < t.cellHeight; ++line) {
    const unsigned dots = cellDots(s, t, c, line);
    uint32_t* out = topLeft + line * stride;
    for (int x = 0; x < t.cellWidth; ++x) out[x] = (dots >> (t.cellWidth - 1 - x)) & 1 ? fg : bg;
  }
}

void scanText(const ScanSource& s, Frame& frame) {
  const TextLayout t = textLayout(s.regs);
  blankFrame(frame, t.columns * t.cellWidth, t.rows * t.cellHeight);
  if (displayBlanked(s.regs) || t.cellHeight > kGlyphBytes) return;
  const std::array<uint32_t, 16> colours = attributeColours(s, t.rows * t.cellHeight);
  for (int row = 0; row < t.rows; ++row) {
    for (int column = 0; column < t.columns; ++column) {
      uint32_t* topLeft = frame.rgb.data() + size_t(row * t.cellHeight) * size_t(frame.width) +
                          size_t(column * t.cellWidth);
      drawCell(s, t, colours, cellAt(s, t, column, row), topLeft, frame.width);
    }
  }
}

void appendUtf8(std::string& out, uint32_t u) {
  if (u < 0x80) {
    out += char(u);
  } else if (u < 0x800) {
    out += char(0xC0 | u >> 6);
    out += char(0x80 | (u & 0x3F));
  } else {
    out += char(0xE0 | u >> 12);
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
  }
}
}  // namespace

const ScanFamily kTextFamily{"text", true, scanText};

std::string textScreenUtf8(const ScanSource& s) {
  const TextLayout t = textLayout(s.regs);
  std::string screen;
  for (int row = 0; row < t.rows; ++row) {
    std::string line;
    for (int column = 0; column < t.columns; ++column) {
      const uint16_t u = kCp437Unicode[cellAt(s, t, column, row).code];
      appendUtf8(line, u == 0 ? ' ' : u);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    if (row > 0) screen += '\n';
    screen += line;
  }
  return screen;
}

}  // namespace machine::vga
