// Stroking an outline that is traced point by point (curves, circles, ellipses) with the
// brush: stamps with spacing and Cycle spreading (a counting trace first when they need
// one), or the sweeper's spans when the sweeper is the line routine; afterwards the area
// of all points, grown by the brush, is notified.
#pragma once

#include "paint/line_routines.h"

// Calls fn at the outline's points; false when the user stopped it.
using OutlineTrace = bool (*)(const void* figure, PointFunction fn);

// closed: the dots of N total dots spread evenly round a closed outline.
void strokeOutline(OutlineTrace trace, const void* figure, bool closed);
