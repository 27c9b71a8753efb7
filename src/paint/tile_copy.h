// Tile symmetry: the block a drawing operation just changed on the screen is repeated at
// every tile period across the visible picture. The lattice is anchored at the block, not
// at the symmetry centre.
#pragma once

#include "raster/rect.h"

// Copies the changed page rectangle r (cut to one tile at its top-left) over the view.
void tileCopy(const Rect& r);
// From damageNotify: with tile symmetry active and a tool that paints into the page, the
// copies are made and the answer is true (the whole visible area changed).
bool tileRefresh(const Rect& r);
