// Measuring characters of the current font in the text style: advances with the style's
// extra widths, left offsets, and the pair kerning of the text tool.
#pragma once

#include <cstdint>

// Bold adds (nominal size + 17) / 18 pixels, italic (glyph height - 1) / 2.
int boldExtra(uint16_t style);
int italicExtra(uint16_t style);
// The advance of c (its capital for a lowercase letter without a glyph) plus the style's
// extra width; withItalic false leaves out the italic part, as the pen moves.
int textAdvance(uint8_t c, uint16_t style, bool withItalic = true);
int textLeftOffset(uint8_t c);
// Blank pixels between p and c over the rows, as the text tool kerns them (Algorithms).
int kernAmount(uint8_t p, uint8_t c);
// The letters and digits that kern, j never.
bool kerns(uint8_t c);
