// The feedback the brush tools draw in complement on the working surface, with the rubber
// bands of the painting engine: drawing the same figure again takes it away.
#pragma once

#include "raster/rect.h"

// The four edges of a page rectangle, each pixel once.
void complementFrame(const Rect& r);
// A closed chain of n rubber bands through the points.
void complementLoop(const Point* points, int n);
void complementPoint(int x, int y);
