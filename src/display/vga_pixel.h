// One pixel on an unbanked 4-plane EGA/VGA screen, set by the graphics controller in a
// single byte access instead of four plane-by-plane merges.
#pragma once

#include "raster/raster.h"

void vgaSetPixel(Raster& screen, int x, int y, int colour);
