/*
 * Turns one row of a character's glyph into one value per pixel, for the font that
 * systemFontState.current points to. glyphRow takes the limited width from glyphColumns and picks
 * the unpacking by bits per pixel; multi-colour rows come from memory when stripSeg is set and
 * otherwise from the open font file. A current font must be set before these calls, and the
 * caller's buffer needs room for up to 255 values.
 */
#include "text/glyph_rows.h"

#include "display/system_font.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "text/colour_font.h"
#include "text/font_files.h"

namespace {

bool oneColourRow(const Font& f, int first, int width, int row, uint8_t* values) {
  const uint16_t base = uint16_t(row * f.rowBytes);
  for (int i = 0; i < width; ++i) {
    const int column = first + i;
    // The highest bit is the leftmost pixel: column 10 is bit 5 of byte 1.
    values[i] = (peekByte(f.stripSeg, uint16_t(base + (column >> 3))) >> (7 - (column & 7))) & 1;
  }
  return true;
}

// The bytes of a 4-bit row that hold columns first .. first + width - 1.
bool colourBytes(const Font& f, int first, int width, int row, uint8_t* bytes) {
  // Columns 3 to 6 lie in bytes 1 to 3, so from is 1 and count is 3.
  const int from = first >> 1, count = ((first + width - 1) >> 1) - from + 1;
  const uint32_t at = uint32_t(row) * f.rowBytes + uint32_t(from);
  if (f.stripSeg != 0) {
    for (int i = 0; i < count; ++i) bytes[i] = peekByte(f.stripSeg, uint16_t(at + uint32_t(i)));
    return true;
  }
  const int file = fontFiles.stripFile;
  if (file < 0 || dosSeek(file, int32_t(kColourStripOffset + at), DOS_SEEK_SET) < 0) return false;
  const bool read = dosRead(file, bytes, uint16_t(count)) == count;
  return lastCriticalError() == 0 && read;
}

bool colourRow(const Font& f, int first, int width, int row, uint8_t* values) {
  uint8_t bytes[kMostGlyphWidth / 2 + 2];
  if (!colourBytes(f, first, width, row, bytes)) return false;
  for (int i = 0; i < width; ++i) {
    const int column = first + i, k = (column >> 1) - (first >> 1);
    // The even column of each pair is in the high half of the byte; k counts from the first byte
    // fetched, not from the start of the row.
    values[i] = column & 1 ? bytes[k] & 0x0F : bytes[k] >> 4;
  }
  return true;
}

}  // namespace

const Font& currentFont() { return *systemFontState.current; }

uint8_t shownChar(uint8_t c) {
  if (glyphWidth(currentFont(), c) == 0 && c >= 'a' && c <= 'z') return uint8_t(c - 'a' + 'A');
  return c;
}

int glyphColumns(uint8_t c) {
  const int w = glyphWidth(currentFont(), c);
  return w < kMostGlyphWidth ? w : kMostGlyphWidth - 1;
}

bool glyphRow(uint8_t c, int row, uint8_t* values) {
  const Font& f = currentFont();
  const int width = glyphColumns(c);
  // A glyph without columns succeeds with nothing written, whatever the row. For other glyphs a
  // row outside the font's height is a failure.
  if (width <= 0 || row < 0 || row >= f.height) return width == 0;
  if (f.bitsPerPixel == 4) return colourRow(f, f.location[c], width, row, values);
  return f.stripSeg != 0 && oneColourRow(f, f.location[c], width, row, values);
}
