// The brush wrap fill (kind 3): the custom brush laid around each span as around a
// cylinder whose outline is the figure. Across a span the brush's columns follow the arc
// sine, crowding at the span's ends and widest in its middle; down the figure's bounding
// box the brush's rows are spread evenly. Brush pixels of the background colour are left
// out; with the built-in brush in use nothing is painted.
#pragma once

#include <cstdint>

#include "raster/rect.h"

// The brush column for pixel x of the span s..e, for a brush bw pixels wide.
int brushWrapColumn(int s, int e, int x, int bw);
// The brush row for page row y of the bounding box, for a brush bh pixels high.
int brushWrapRow(int y, const Rect& box, int bh);

// Page pixels from..from + n - 1 of row y of the span s..e, over the pixels in out.
void brushWrapColours(int s, int e, int from, int y, int n, uint8_t* out);
