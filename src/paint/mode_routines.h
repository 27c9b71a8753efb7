// The painting modes with stamp routines of their own, Smear, Shade and Smooth, for a
// placed brush and for the single pixel. The brush routines draw only permanent strokes
// (previews are drawn Single-Color by the mode blit); they report their alerts once and
// abandon the rest of the stroke.
#pragma once

#include <cstdint>

#include "paint/masked_blit.h"
#include "raster/raster.h"
#include "raster/rect.h"

struct Brush;

// Where a brush stamp goes: the page point p is dst's pixel p + offset, within clip.
struct StampTarget {
  Brush& brush;
  Raster& dst;
  int offsetX;
  int offsetY;
  Rect clip;
};

// The blit of the part r (page coordinates, inside the clip) of the placed brush, through
// its mask.
MaskedBlit brushBlit(const StampTarget& t, const Rect& r);

// The picture is dragged along: the pixels saved under the previous stamp are put down at
// the current place through the brush mask. The first stamp of a stroke only saves.
void smearStamp(const StampTarget& t);
// What Smear keeps between strokes given back.
void smearStop();
// Colours of the range step up (left button) or down (right button) under the brush.
void shadeStamp(const StampTarget& t);
// Every pixel under the brush takes the weighted average of its 3 x 3 neighbourhood.
void smoothStamp(const StampTarget& t);

// A mode's alert, shown once: the rest of the stroke draws nothing.
void abandonTooLarge(int mode);
// Set while the ghost is drawn: a brush too large for the mode shows no ghost, and no alert.
extern bool modeAlertsQuiet;
void abandonNoMemory();

void plotPixel(int x, int y);
void smearPixel(int x, int y);
void shadePixel(int x, int y);
void smoothPixel(int x, int y);

// The smoothed colour of the pixel at p (one byte per pixel, rows `stride` apart): centre
// 4, orthogonal neighbours 2, diagonal ones 1, out of 16, as the nearest palette colour.
uint8_t smoothedColour(const uint8_t* p, int stride);

// The single pixel's page point on the working surface, the pointer kept off it.
struct SurfacePixel {
  SurfacePixel(int x, int y);
  SurfacePixel(const SurfacePixel&) = delete;
  SurfacePixel& operator=(const SurfacePixel&) = delete;
  ~SurfacePixel();
  int x;  // on the surface raster
  int y;
};
