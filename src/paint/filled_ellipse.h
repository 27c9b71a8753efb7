// Filled circles and ellipses with axes along x and y, as one horizontal span per row:
// the disc brush and the filled circle of the shape tools.
#pragma once

// Receives the spans, top row first.
struct SpanSink {
  void (*span)(void* context, int x1, int x2, int y) = nullptr;
  void* context = nullptr;
};

// Radii beyond this are drawn at this radius.
inline constexpr int kMaxFilledRadius = 4095;

// Equal radii give the midpoint circle, others the quarter-ellipse trace; negative radii
// draw nothing.
void fillEllipseAxes(int cx, int cy, int rx, int ry, const SpanSink& sink);

// The half-widths by distance from the centre row, 0..ry (what the fill draws); -1 for a
// row the circle does not reach.
void circleHalfWidths(int r, int* half);
void ellipseHalfWidths(int rx, int ry, int* half);
