// The text tool's state: the text font and style, the pen, the typed-text memory that
// Backspace and Return work from.
#pragma once

#include <cstdint>

#include "display/font_record.h"

enum : uint16_t { STYLE_BOLD = 0x0001, STYLE_ITALIC = 0x0002, STYLE_UNDERLINE = 0x0004 };

inline constexpr uint16_t kTypedBytes = 1000;
inline constexpr uint16_t kLastCharAt = 999;    // characters while the count is at most this
inline constexpr uint16_t kLastReturnAt = 994;  // Returns likewise

struct TextState {
  char fontName[kFontNameBytes];  // the text font's family; "System" at first
  uint8_t sizeIndex;              // into kMenuSizes
  uint16_t style;                 // STYLE_*
  bool kerning;                   // on unless the start-up option k
  int16_t penX, penY;             // page coordinates; y is the baseline
  int16_t lineStart;
  int16_t lineHeight;             // glyph height + 1
  int16_t spaceAdvance;
  int16_t glyphHeight;
  int16_t baseline;
  bool penSet;                    // a click placed the pen
  uint16_t typedSeg;              // the typed-text block, 0 none
  uint16_t count;                 // bytes of it used
};
extern TextState textState;
