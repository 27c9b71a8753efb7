// The shaped and radial gradients (kinds 8 and above): a direction dragged from the
// figure's centre, a highlight point, and the shape profile measured from the figure
// before it is painted. The linear kinds keep, per band of offsets across the direction,
// how far the figure reaches forward (table A) and backward (table B); the radial kinds
// keep, per angle seen from the highlight point, how far the figure reaches (A). A pixel's
// place between the centre and the outline is its profile position, 0..32767.
#pragma once

#include <cstdint>

#include "raster/rect.h"

struct GradientShape {
  int16_t dx = 1000;  // the direction, of length 1000
  int16_t dy = 0;
  Point centre;       // where the direction was dragged from
  Point highlight;    // where the radial kinds start
};

extern GradientShape gradientShape;

// The kinds that need the direction drag and the measuring pass.
bool shapedKind(int kind);
// The direction becomes (x, y) brought to length 1000; the zero vector leaves it.
void setGradientDirection(int x, int y);

// a against b as 0..32767: 32767 from b on, 0 from 0 down; bent, a grows slowly near 0 and
// fast near b, so that the gradient crowds toward the outline.
int profileRatio(int a, int b, bool bent);

// The tables for one fill of the current kind, every bin unmeasured. False without
// memory (the fill then paints the plot colour).
bool profileBegin();
// A span of the measuring pass: its end points or, for the kinds that follow the outline,
// every pixel widen the profile.
void profileMeasure(int x1, int x2, int y);
// After measuring: unmeasured bins from their measured neighbours, the plain kinds made
// even, the highlight's radii pulled toward the largest.
void profileComplete();
// The tables are freed.
void profileEnd();
// Table access for tests: 256 entries each, or null while no fill runs.
const int16_t* profileTable(bool b);

// The profile position of page pixel (x, y).
int profilePosition(int x, int y);
// The colours of page pixels from..from + n - 1 of row y; false while no profile exists.
bool shapedColours(int from, int y, int n, uint8_t* out);
