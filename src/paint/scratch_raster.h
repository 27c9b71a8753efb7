// Temporary rasters of the painting engine in the shared scratch segment: no allocation,
// one at a time, planes one after another from the segment's start.
#pragma once

#include "raster/raster.h"

// Describes a raster of the page's plane count in the segment; false when it does not fit.
// The record owns nothing: it is never given to rasterFree.
bool scratchRaster(Raster& r, int width, int height);
