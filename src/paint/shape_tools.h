// The rectangle, square, circle and ellipse tools, outlined and filled (6 to 11, 46, 47):
// one drag from the anchor, the figure shown while dragging and drawn at the release.
#pragma once

#include "raster/rect.h"

// The rectangle from the anchor to `end`, squared in square units when asked; a square
// dragged up or left still ends at the anchor.
Rect dragRect(Point anchor, Point end, bool squared);
// The circle tools' radius: the distance in square units, in horizontal pixels.
int circleRadius(Point centre, Point end);

void shapeToolsInstall();
