// What a pick-up leaves out of the brush: over a fixed background every pixel not painted
// since it was fixed, and the pixels the stencil protects. They take the transparent colour.
#pragma once

#include <cstdint>

#include "raster/raster.h"
#include "raster/rect.h"

// image holds the screen block screenRect of the working surface.
void pickUpLeaveOut(Raster& image, const Rect& screenRect, uint8_t transparent);
