// Filling a polygon by scan conversion with the even-odd rule: an edge table in the upper
// half of the scratch segment, an active range of it that follows the scan line, and the
// spans between pairs of crossings painted by the span filler. The right edge's column and
// the bottom row are outside, so that polygons sharing an edge do not overlap.
#pragma once

#include "raster/rect.h"

// Closed from the last point back to the first; notifies the bounding box. A user abort
// stops between scan lines.
void fillPolygon(const Point* points, int n);
// How many edges the scratch segment holds.
int polygonEdgeCapacity();
