// The airbrush (tool 30): dots of the brush sprayed around the pointer, bell-shaped within
// the airbrush radius, at the press and whenever the pointer moves.
#pragma once

#include "raster/rect.h"

// Ten dots along the way from `from` to `to`, then the area notified.
void spray(Point from, Point to);
// The airbrush-size keys.
void airbrushSizeKey(bool larger);

void airbrushInstall();
