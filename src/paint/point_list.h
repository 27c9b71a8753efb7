// The point list of a polygon or freehand shape being drawn: (x, y) pairs of page
// coordinates in a DOS block of up to 512 points (less when memory is short). Points
// beyond its capacity, or without a block, are not recorded.
#pragma once

#include <cstdint>

#include "raster/rect.h"

inline constexpr int kPointListCapacity = 512;

struct PointList {
  uint16_t segment = 0;
  int capacity = 0;
  int count = 0;
};
extern PointList pointList;

// A new, empty list (the old one freed).
void pointListStart();
void pointListAdd(Point p);
Point pointListAt(int i);
void pointListSet(int i, Point p);
void pointListFree();
