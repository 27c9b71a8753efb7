// The feedback the brush tools draw in complement on the working surface (rectangles,
// outlines, turned boxes, curves): drawing the same figure again takes it away.
#pragma once

#include "raster/rect.h"

// A one-pixel line without its first point, so that lines chained end to start do not
// cancel at their joints.
void complementLine(int x0, int y0, int x1, int y1);
void complementPoint(int x, int y);
// The four edges of a page rectangle, each pixel once.
void complementFrame(const Rect& r);
