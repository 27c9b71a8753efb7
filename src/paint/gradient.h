// The gradients through the current colour range: over the figure's bounding box (kinds 5
// and 6) or across every span (ridges, kind 7), in 16.16 colour values turned into colours
// by ordered dithering or, without it, by the range's random spatter. `fillSetup` fixes
// the frame of each figure before its spans come.
#pragma once

#include <cstdint>

#include "raster/rect.h"

struct FillFrame {
  Rect box;  // w and h at least 1
  int right = 0;
  int bottom = 0;
  int centreX = 0;
  int centreY = 0;
  int32_t stepX = 0;  // 16.16 colour per pixel across the box
  int32_t stepY = 0;
  uint8_t start = 0;  // the range, as it was at the figure's setup
  uint8_t end = 0;
  bool backwards = false;
  bool dither = true;
};

extern FillFrame fillFrame;

// The frame of a figure whose bounding box is r.
void fillSetup(const Rect& r);

// The threshold 0..63 of the dither table in force at page pixel (x, y).
int ditherThreshold(int x, int y);
// A 16.16 colour value at pixel (x, y) to a colour of the range.
int ditherColour(int32_t value, int x, int y);

// The colours of a gradient kind for page pixels from..from + n - 1 of row y of the span
// x1..x2; false for kinds that are not gradients drawn here.
bool gradientColours(int kind, int x1, int x2, int from, int y, int n, uint8_t* out);
