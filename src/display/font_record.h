// The in-memory font record: the System font and any font loaded from a file share it.
// Glyphs lie side by side in one strip of `height` rows; the glyph of character c takes
// strip columns location[c] up to location[c + 1] - 1.
#pragma once

#include <cstdint>

inline constexpr int kFontNameBytes = 18;
inline constexpr int kFontLocations = 257;

struct Font {
  char name[kFontNameBytes];
  uint16_t nominalSize;   // the size the menus show
  uint16_t rowBytes;      // of the strip, even
  uint16_t height;        // rows of every glyph
  uint16_t baseline;
  uint16_t stripSeg;      // DOS segment of the strip; 0 = read from the file when drawn
  uint8_t unused1[4];
  uint8_t bitsPerPixel;   // 1 one-colour, 4 multi-colour
  uint8_t unused2;
  uint16_t location[kFontLocations];
};
static_assert(sizeof(Font) == 548, "the record's layout is the file's");

// Per character of a loaded font: advance, and the left offset of the glyph after the pen.
struct FontSpacing {
  uint8_t advance;
  uint8_t leftOffset;
};

inline int glyphWidth(const Font& f, uint8_t c) { return f.location[c + 1] - f.location[c]; }
