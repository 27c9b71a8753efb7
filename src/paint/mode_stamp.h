// The brush blit of the painting modes: how a stamp of a placed brush, or of the single
// pixel, changes the page pixels under it. The mode table decides: a masked blit
// operation, Replace's whole rectangle, or the own routines of Smear, Shade and Smooth.
#pragma once

#include "raster/raster.h"
#include "raster/rect.h"

struct Brush;

// The mode's blit of a placed brush onto dst, page point p at p + offset, within the page
// rectangle clip.
void modeStamp(Brush& brush, Raster& dst, int offsetX, int offsetY, const Rect& clip);

// The single-pixel brush's rule at a page point of the working surface; null for the
// modes that draw nothing.
using PixelRule = void (*)(int x, int y);
PixelRule modePixelRule(int mode);
