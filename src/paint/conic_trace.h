// The integer conic tracer behind curves and ellipses: from a point on the curve
// F(x, y) = a·x² + b·x·y + c·y² + d·x + e·y + f = 0 (x, y relative to an origin), one axis
// or diagonal step at a time, always to the neighbour whose value is closest to zero.
#pragma once

#include <cstdint>

#include "paint/line_routines.h"
#include "raster/rect.h"

struct Conic {
  int64_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  Point origin;
};

int64_t conicValue(const Conic& k, int64_t x, int64_t y);
// Brings the coefficients down by a common power of two until every term stays far from
// overflow for points within `reach` of the origin; answers the shift.
int conicScale(Conic& k, int64_t reach);

struct ConicTrace {
  Point start;          // on the curve, where the trace begins (and is plotted)
  Point goal;           // where it stops: within `tolerance` of it in both coordinates,
  int tolerance = 1;    // once it has been farther away
  int orientation = 1;  // 1 or -1: which way round the curve
  int maxOctantChanges = 8;
  int32_t maxSteps = 0;
};

// Calls fn at every point from the start, the user-abort test after each; answers false
// when the user stopped the trace. *last is the last point plotted.
bool traceConic(const Conic& k, const ConicTrace& t, PointFunction fn, Point* last);
// The tangent at the start turned toward `toward`: the trace's orientation.
int conicOrientation(const Conic& k, Point start, Point toward);
