// Moving pixels between the custom brush, its base copy and pixel grids, and the
// nearest-neighbour block resampling of the size changes.
#pragma once

#include "brush/pixel_grid.h"
#include "raster/raster.h"
#include "raster/rect.h"

// dst's block dr from src's block sr: destination column k takes source column
// floor(k * sr.w / dr.w), row k source row floor(k * sr.h / dr.h). An empty destination
// does nothing. Answers 0 (1 is kept for a lack of memory, which host rows never meet).
int scaleBlit(Raster& src, const Rect& sr, Raster& dst, const Rect& dr);

void brushGrid(PixelGrid& g);  // the custom brush's pixels
void baseGrid(PixelGrid& g);   // the base copy's
// The grid becomes the custom brush's image, with its mask from the transparent colour;
// 1 when the size passes the screen or memory is short (the brush then as it was).
int brushFromGrid(const PixelGrid& g);
// The base copy becomes the grid's image (its handle and colour kept), its mask rebuilt.
int baseFromGrid(const PixelGrid& g);
// The brush resampled from the base copy at w x h, its mask rebuilt (the busy pointer over
// large brushes); 1 when the size passes the screen or memory is short.
int brushScaledFromBase(int w, int h);
