// Where a page-view position lands: the grid and the Shift axis lock.
#pragma once

#include "raster/rect.h"

// Spacings below 1 count as 1.
void setGrid(int spacingX, int spacingY);
// In picture coordinates, so that the lattice stays on the picture when the window of a
// picture in the page file moves.
void setGridOrigin(int x, int y);
// With realign, switching the grid on moves its origin to the pointer's position, so
// that the snapped position stays where the pointer is.
void toggleGrid(bool realign);

// The point (page raster coordinates) on the grid, when the grid is on and the tool allows it.
Point gridSnap(Point p);
// The lock for a point of the current tool with Shift held or not.
Point shiftLock(Point p, bool shiftHeld);
