// The two-colour fill patterns of the pattern selector and the dither pop-up: tiles of
// 16 x 8 pixels, one word a row, leftmost pixel in bit 15; a set bit takes the foreground
// colour, a clear bit the background colour.
#pragma once

#include <cstdint>

inline constexpr int kPatternCount = 48;      // pattern numbers 0..47 use the table
inline constexpr int kPatternRows = 8;
inline constexpr int kSelectorPatterns = 32;  // the selector offers 0..31
inline constexpr int kPlainPattern = 7;       // no pattern: the solid colour
inline constexpr int kBrushPattern = 6;       // the custom brush as the pattern
inline constexpr int kBrushShapePattern = 14; // the custom brush's shape as the pattern
inline constexpr int kFirstDitherPattern = 48;  // 48 + 16 x colour a + colour b

using PatternTile = uint16_t[kPatternRows];

// Tile n of the table, 0 <= n < kPatternCount (the brush entries hold their pictures).
const PatternTile& patternTile(int n);
// The tile that mixes two colours half and half.
const PatternTile& ditherTile();
// The pattern number of the mix of colours a and b (16-colour formats).
inline int ditherPattern(int a, int b) { return kFirstDitherPattern + 16 * a + b; }
