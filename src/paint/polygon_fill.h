// Filling a polygon by scan conversion with the even-odd rule: an edge table in the upper
// half of the scratch segment, an active range of it that follows the scan line, and the
// spans between pairs of crossings painted by the span filler. The right edge's column and
// the bottom row are outside, so that polygons sharing an edge do not overlap.
#pragma once

#include "raster/rect.h"

// Closed from the last point back to the first; notifies the bounding box. A user abort
// stops between scan lines.
void fillPolygon(const Point* points, int n);
// The same scan with every span (x1 <= x2 on row y) handed to `span` instead of the span
// filler, nothing notified: the brush pick-up fills its outline mask so.
using PolygonSpan = void (*)(int x1, int x2, int y);
void scanPolygon(const Point* points, int n, PolygonSpan span);
// How many edges the scratch segment holds.
int polygonEdgeCapacity();
