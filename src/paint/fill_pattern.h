// The brush patterns of the pattern fill: a copy of the custom brush, repeated side by side
// until it is at least 24 pixels wide, tiled over the page from where the brush was picked
// up, so that a fill over the pick-up place repeats the picture there. Pattern 6 paints the
// brush's own colours; pattern 14 only its shape, in the foreground colour where the brush
// is opaque and the background colour elsewhere. The copy keeps the pattern when the brush
// changes afterwards.
#pragma once

#include <cstdint>

#include "raster/raster.h"

inline constexpr int kPatternMinWidth = 24;

struct FillPattern {
  Raster tile;          // no memory: no brush pattern
  int16_t originX = 0;  // the picture point of the tile's top-left pixel
  int16_t originY = 0;
  bool shape = false;   // pattern 14
  uint8_t transparentColour = 0;
};
extern FillPattern fillPattern;

// The tile from the custom brush; false, with nothing kept, when there is no custom brush
// or no memory for the copy.
bool brushPatternBuild(bool shape);
bool brushPatternExists();
void brushPatternFree();
// The colours of page pixels from..from + n - 1 of row y.
void brushPatternColours(int from, int y, int n, uint8_t* out);

// What the fill-type requester keeps while it is open, so that cANCEl puts the pattern back
// as it was: the pattern record, whose tile is not freed while it is kept.
struct PatternKeep {
  FillPattern pattern;
  int16_t number = 0;
};
PatternKeep patternKeep();
// The kept pattern current again; a tile made since is freed.
void patternPutBack(const PatternKeep& kept);
// The kept pattern no longer needed; its tile is freed unless it is still current.
void patternLetGo(const PatternKeep& kept);
