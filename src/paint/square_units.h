// Square units: pixel coordinates scaled so that equal numbers look equally long across and
// down, for everything that must look round. Each screen format gives a shift per axis and
// a pixel aspect; with the square-aspect preference off only the shifts count.
#pragma once

#include <cstdint>

#include "display/screen_formats.h"

struct AspectConversion {
  uint8_t xs = 0;  // horizontal and vertical shifts of the format
  uint8_t ys = 0;
  int16_t rx = 1;  // the aspect pair brought to the same shift
  int16_t ry = 1;
  bool squareAspect = false;  // the preference
};

extern AspectConversion aspectConversion;

// The ratios of a format taken into use; the preference is kept.
void aspectSet(const Aspect& aspect);
inline bool aspectShifted() { return aspectConversion.xs || aspectConversion.ys; }

int16_t toSquareX(int x);
int16_t toSquareY(int y);
int16_t fromSquareX(int v);
int16_t fromSquareY(int v);
// The vertical size that looks as long as a horizontal size x.
int16_t verticalFor(int x);
// The same with the preference taken as off (small brushes).
int16_t verticalForUnscaled(int x);

// The integer square root, rounded down.
uint32_t integerSqrt(uint64_t v);
// The distance of (dx, dy) in square units, rounded down.
int32_t squareDistance(int dx, int dy);
