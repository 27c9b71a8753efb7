// The position marker of the tools that place a point (the symmetry centre): drawn in
// complement, so that drawing it again takes it away.
#pragma once

// At page raster point (x, y): the crosshair pointer shape in the normal view and, with
// the magnifier on, two bars f pixels thick through the point across the magnified view.
void viewCrosshair(int x, int y);
