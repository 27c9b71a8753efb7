// The inside of a freehand outline as a one-plane mask, filled by the filled polygons'
// scan conversion (the even-odd rule, each span from a crossing's pixel up to, not
// including, the next crossing's), so the outline's right column and bottom row stay out.
#pragma once

#include "raster/raster.h"
#include "raster/rect.h"

// A mask of box's size (one bit a pixel in the 8-bit layout, the plane's own pixels
// otherwise) set inside the polygon of the n points, closed from the last back to the
// first; the points are page points inside box. 1 when the mask cannot be allocated.
int outlineMask(const Point* points, int n, const Rect& box, Raster& mask);
