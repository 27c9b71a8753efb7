// How the shaped gradients paint a figure: it is drawn once to measure it (each span
// flashed in complement and handed to the profile), the profile is completed, and the
// figure is drawn again, permanently, through the profile. The flood fill first shows its
// area in the plot colour and asks for the direction.
#pragma once

#include "paint/symmetry.h"
#include "raster/rect.h"

// How many points of its own a figure may have symmetry move.
inline constexpr int kShapedFigurePoints = kMaxReplicatedPoints - 3;

// The fill needs the direction drag: a shaped kind, and not erasing (which paints the
// background colour).
bool directionNeeded();

// figure draws the figure's spans through the span filler, setting up its frame first,
// from the count points given (at most kShapedFigurePoints). With symmetry on, each copy
// is measured and painted with the points, the direction and the highlight moved to its
// place.
void shapedFigureFill(void (*figure)(), Point* const* points, int count);
// The fill tool's release at p with a shaped kind.
void shapedFloodFill(Point p);
