// The polygon (26, then 27) and connected lines (44, then 27): the first edge dragged,
// every further click an edge from the last point, each edge committed as it is drawn. A
// click near the first point closes the figure and ends the tool; Space ends it, closing
// the polygon but leaving connected lines open.
#pragma once

#include "raster/rect.h"

// Closer than 3 pixels, the distance rounded down.
bool nearPoint(Point a, Point b, int pixels);

void polygonToolsInstall();
