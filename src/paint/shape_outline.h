// The outlines of the shape tools, stroked with the current brush: rectangles and
// polygons edge by edge with drawLine, circles and ellipses traced point by point. Each
// notifies what it changed; a user abort stops between edges or points.
#pragma once

#include "paint/ellipse_trace.h"
#include "raster/rect.h"

void drawRectOutline(const Rect& r);
// The radius in horizontal pixels; the vertical radius follows the pixel aspect.
void drawCircle(int cx, int cy, int radius);
void drawEllipse(const EllipsePoints& e);
// Closed from the last point back to the first.
void drawPolygon(const Point* points, int n);
