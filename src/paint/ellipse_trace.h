// Ellipses given by their centre C and the ends P and Q of two conjugate semi-diameters:
// X(t) = C + (P - C)·cos t + (Q - C)·sin t. The outline is traced once round as a thin
// pixel path, starting at the end of the longer semi-diameter.
#pragma once

#include "paint/line_routines.h"
#include "raster/rect.h"

struct EllipsePoints {
  Point c;
  Point p;
  Point q;
};

// Calls fn at every point of the closed outline, with polling the user-abort test after
// each; false when the user stopped it. Parallel semi-diameters give the line through C
// between the longer one's two ends, two zero ones the centre alone.
bool traceEllipse(const EllipsePoints& e, PointFunction fn, bool polling = true);
// The ellipse with axes along x and y: centre and radii.
EllipsePoints axisEllipse(int cx, int cy, int rx, int ry);
