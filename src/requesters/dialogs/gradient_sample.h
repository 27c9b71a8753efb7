// The gradient page's sample: a strip filled with the current range as a horizontal
// gradient over the strip's width, dithered, or with spatter when the range asks for it.
#pragma once

#include "display/palette.h"
#include "raster/rect.h"

// The colour of pixel x of a strip starting at `left` and `width` wide, at row y; spatter
// in 1/256 colour steps (random, so each call moves the generator on).
int gradientSampleColour(const CycleRange& range, int spatter, int left, int width, int x, int y);
// On the screen.
void gradientSampleDraw(const Rect& strip, const CycleRange& range, int spatter);
