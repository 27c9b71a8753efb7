// The flood fill (tool 16): at the release point, and at every symmetric point, the
// 4-connected area of the point's colour is filled through the span filler. On a
// single-plane page with a solid fill the page itself tells what is left to fill; otherwise
// a one-bit mask of the page does, which must stay within one segment. Space stops the fill
// and keeps what it painted; an area too complex for the queue stops it with an alert.
#pragma once

#include "paint/flood_region.h"

// Pages whose one-bit mask is larger cannot be filled through the mask.
inline constexpr long kFloodMaskLimit = 65500;

// The fill tool can run in this screen format.
bool fillAvailable();
// The fill at page point (x, y); paint false only measures (nothing is painted).
FloodResult floodFill(int x, int y, bool paint);
// The bounding box of the last fill's spans, painted or measured.
const Rect& floodArea();
void floodFillInstall();
