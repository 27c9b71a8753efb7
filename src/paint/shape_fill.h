// The interiors of the filled shape tools, painted span by span by the span filler:
// rectangles row by row, circles from the midpoint circle's half-widths, ellipses between
// the leftmost and rightmost outline point of each row. Each notifies its area; a user
// abort stops between rows.
#pragma once

#include "paint/ellipse_trace.h"
#include "raster/rect.h"

void fillRect(const Rect& r);
// The radius in horizontal pixels; the vertical radius follows the pixel aspect.
void fillCircle(int cx, int cy, int radius);
void fillEllipse(const EllipsePoints& e);
