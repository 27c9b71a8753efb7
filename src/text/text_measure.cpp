/*
 * Works out how wide characters are and how far a pair can close up, for whichever font is
 * current. Callers must select the text font first, since the results come from the current font
 * and its spacing table. Characters go through shownChar, so measuring and drawing use the same
 * glyph.
 */
#include "text/text_measure.h"

#include <algorithm>

#include "display/system_font.h"
#include "text/glyph_rows.h"
#include "text/text_state.h"

namespace {

int spacingAdvance(uint8_t c) {
  const FontSpacing* spacing = systemFontState.currentSpacing;
  return spacing ? spacing[c].advance : glyphWidth(currentFont(), c);
}

// Blank pixels at the left (fromRight false) or right end of a row of `width` values.
int blankRun(const uint8_t* values, int width, bool fromRight) {
  int n = 0;
  while (n < width && values[fromRight ? width - 1 - n : n] == 0) ++n;
  return n;
}

}  // namespace

int boldExtra(uint16_t style) {
  // Rounds up: a nominal size of 18 adds 1 pixel, 19 adds 2.
  return style & STYLE_BOLD ? (currentFont().nominalSize + 17) / 18 : 0;
}

int italicExtra(uint16_t style) {
  return style & STYLE_ITALIC ? std::max(0, (currentFont().height - 1) / 2) : 0;
}

int textAdvance(uint8_t c, uint16_t style, bool withItalic) {
  const int italic = withItalic ? italicExtra(style) : 0;
  return spacingAdvance(shownChar(c)) + boldExtra(style) + italic;
}

int textLeftOffset(uint8_t c) {
  const FontSpacing* spacing = systemFontState.currentSpacing;
  return spacing ? spacing[shownChar(c)].leftOffset : 0;
}

bool kerns(uint8_t c) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return c != 'j' && (letter || (c >= '0' && c <= '9'));
}

int kernAmount(uint8_t p, uint8_t c) {
  p = shownChar(p);
  c = shownChar(c);
  const int wp = glyphColumns(p), wc = glyphColumns(c);
  if (wp == 0 || wc == 0) return 0;
  uint8_t rowP[kMostGlyphWidth], rowC[kMostGlyphWidth];
  // An upper bound: a row blank in both glyphs gives exactly wp + wc, so only rows with ink can
  // lower it.
  int k = wp + wc;
  for (int r = 0; r < currentFont().height; ++r) {
    if (!glyphRow(p, r, rowP) || !glyphRow(c, r, rowC)) return 0;
    k = std::min(k, blankRun(rowP, wp, true) + blankRun(rowC, wc, false));
  }
  // Adds the blank part of p's advance: an advance of 10 over 8 columns gives 2 more.
  if (systemFontState.current != &systemFontState.system) k += spacingAdvance(p) - wp;
  return std::min(k, wc);
}
