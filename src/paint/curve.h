// The curve of the curve tools: from p0 to p2, bent so that it passes through m. It is
// the conic arc tangent at its ends to the lines toward c = 3m - p0 - p2 (the rational
// quadratic Bezier with control point c and middle weight 1/2, whose middle is m).
#pragma once

#include "paint/line_routines.h"
#include "raster/rect.h"

struct CurvePoints {
  Point p0;
  Point m;
  Point p2;
};

// Calls fn at every point of the curve, the user-abort test after each; false when the
// user stopped it.
bool traceCurve(const CurvePoints& curve, PointFunction fn);
// The same curve given by its control point c instead of a point it passes through.
bool traceConic(Point p0, Point c, Point p2, PointFunction fn);
// The curve stroked with the brush and notified.
void drawCurve(Point p0, Point m, Point p2);
