// The stamp pipeline: one stamp of the current brush at a page point, and the spacing and
// colour-spreading wrapper that the line walkers call at every point of a stroke.
#pragma once

#include <cstdint>

#include "raster/raster.h"
#include "raster/rect.h"

struct Brush;

enum : uint8_t { SPACING_CONTINUOUS = 0, SPACING_EVERY_N = 1, SPACING_TOTAL_DOTS = 2 };

struct BrushSpacing {
  uint8_t kind = SPACING_CONTINUOUS;
  int16_t n = 8;  // values below 1 are ignored
};
extern BrushSpacing brushSpacing;

// The per-pixel brush renderer of a room above: the brush facing the screen at a 16.16
// scale, its handle at its placement rectangle's x, y. The custom brush goes through it
// while colorize or translucent is in force, which blends every pixel.
struct StampHooks {
  void (*scaledStamp)(Brush& brush, int32_t scale) = nullptr;
};
extern StampHooks stampHooks;

// Stamps the current brush with its handle at (x, y) and notifies the stamped area.
void stampAt(int x, int y);
// stampAt as spacing and Cycle colour spreading allow.
void strokeStamp(int x, int y);
// A new stroke: the spacing state reset, the next stamp marked as the first.
void beginStroke();

// Walks that stamp in two passes (N total dots, Cycle spreading) count their points first.
bool strokeNeedsCount();
void beginCount();
// After the counting walk of `points` points; closed outlines spread their dots evenly.
void endCount(bool closed);

// The painting mode's blit of a placed brush onto dst, page point p at p + offset, within
// the page rectangle clip.
void modeStamp(Brush& brush, Raster& dst, int offsetX, int offsetY, const Rect& clip);

// Chooses what stampAt does for the stamp code, the mode and the effects.
void chooseStamp();
// The area a stamp at (x, y) changes.
Rect stampRect(int x, int y);
