// How the shaped gradients paint a figure: it is drawn once to measure it (each span
// flashed in complement and handed to the profile), the profile is completed, and the
// figure is drawn again, permanently, through the profile. The flood fill first shows its
// area in the plot colour and asks for the direction.
#pragma once

#include "raster/rect.h"

// figure draws the figure's spans through the span filler, setting up its frame first.
void shapedFigureFill(void (*figure)());
// The fill tool's release at p with a shaped kind.
void shapedFloodFill(Point p);
