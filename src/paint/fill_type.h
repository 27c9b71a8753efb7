// The fill settings every filled area follows: the fill-type word (low byte: the kind),
// whether the flood fill spreads over everything that is not the background colour, level
// and contrast, the pattern chosen, and the dither table's preferences. The span filler
// asks fillTypeColours for the pixels of every span a non-solid kind paints.
#pragma once

#include <cstdint>

enum : uint8_t {
  FILL_SOLID = 0,
  FILL_PERSPECTIVE = 1,
  FILL_PATTERN = 2,
  FILL_BRUSH_WRAP = 3,
  FILL_LEVEL = 4,
  FILL_VERTICAL = 5,
  FILL_HORIZONTAL = 6,
  FILL_RIDGES = 7,
  FILL_STRAIGHT = 8,
  FILL_SHAPED = 9,
  FILL_CIRCULAR = 10,
  FILL_CONTOURS = 11,
  FILL_HIGHLIGHT = 13,
};

inline constexpr uint16_t kTilePatternWord = 0x0102;  // a two-colour tile
inline constexpr uint16_t kColourPatternWord = 0x0202;  // a tile of its own colours

struct FillSettings {
  uint16_t type = FILL_SOLID;
  bool toBackground = false;
  int16_t level = 100;     // 0..200
  int16_t contrast = 100;  // 0..200
  int16_t pattern = 7;     // the pattern number of the pattern kind
  uint8_t lastGradient = FILL_HORIZONTAL;  // the last kind of 5 or above confirmed
  bool videoPatterns = false;  // the preferences that choose the dither table
  bool halftones = false;
};

extern FillSettings fillSettings;

inline int fillKind() { return fillSettings.type & 0xFF; }

// Pattern number n (0..303; others count as 0) becomes the fill: 7 the solid colour, 6 the
// custom brush and 14 its shape (paint/fill_pattern.h), the table's two-colour tiles below
// 48, the dither mixes of two colours from 48. False when the tile cannot be built (no
// custom brush, or no memory for its copy): the fill is then solid.
bool choosePattern(int n);

// The longest span the renderers take.
inline constexpr int kMaxFillSpan = 32768;

// The colours of page pixels from..from + n - 1 of row y (n at most kMaxFillSpan) for the
// current fill type, through colorize and translucent when they are on, the span being
// x1..x2 before clipping; out holds the pixels there now, and a pixel the fill leaves out
// keeps its colour. False when the span is painted in the plot colour (solid fills, and
// other kinds but the pattern while drawing is not permanent).
bool fillTypeColours(int x1, int x2, int from, int y, int n, uint8_t* out);

// The toolbox's pattern selector and colour-range selector choose the fill.
void fillTypeInstall();
// The brush pattern's tile freed; a fill that used it is the solid colour again.
void fillTypeStop();
