// The points the tools keep between events, in the page raster's coordinates: when the
// window of a picture in the page file moves (a scroll between two clicks of a polygon,
// a save), they move with it so that they stay on the picture pixels they were set on.
#pragma once

#include "raster/rect.h"

// p shifted back by the window's move.
inline Point pointFollowingWindow(Point p, int dx, int dy) { return Point{int16_t(p.x - dx), int16_t(p.y - dy)}; }

// The tool state's points and the figure point list follow every window move.
void windowPointsInstall();
