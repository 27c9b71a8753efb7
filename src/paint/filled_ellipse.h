// Circles and ellipses with axes along x and y: the midpoint circle and the quarter-ellipse
// trace, as points of one octant or quadrant (for symmetric plotting) and as one
// horizontal span per row (the disc brush and the filled circle of the shape tools).
#pragma once

// Receives the spans, top row first; answering false stops the fill.
struct SpanSink {
  bool (*span)(void* context, int x1, int x2, int y) = nullptr;
  void* context = nullptr;
};

// Receives the points; answering false stops the walk.
struct PointSink {
  bool (*point)(void* context, int x, int y) = nullptr;
  void* context = nullptr;
};

// Radii beyond this are drawn at this radius.
inline constexpr int kMaxFilledRadius = 4095;

// The midpoint circle of radius r from (0, r) while x < y, and (x, x) once more when the
// loop ends there: the first octant. False when the sink stopped it.
bool circleOctant(int r, const PointSink& sink);
// From (0, ry) to (rx, 0), one step across, down or diagonal at a time, always to the
// point nearest the curve: the first quadrant.
bool quarterEllipse(int rx, int ry, const PointSink& sink);

// Equal radii give the midpoint circle, others the quarter-ellipse trace; negative radii
// draw nothing. False when the sink stopped it.
bool fillEllipseAxes(int cx, int cy, int rx, int ry, const SpanSink& sink);

// The half-widths by distance from the centre row, 0..ry (what the fill draws); -1 for a
// row the circle does not reach.
void circleHalfWidths(int r, int* half);
void ellipseHalfWidths(int rx, int ry, int* half);
