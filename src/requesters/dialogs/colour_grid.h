// The palette requester's colour grid: a cell for every colour, in columns (colour / rows
// is the column, colour mod rows the row), inside the requester's space gadget. Cells sit
// one under the other and a few pixels apart sideways; the gap to the left of a cell
// carries the range mark of the gradient page.
#pragma once

#include <cstdint>

#include "raster/rect.h"
#include "requesters/requester.h"

struct ColourGrid {
  int16_t cellW = 16;
  int16_t cellH = 16;
  int16_t rows = 4;
  int16_t columns = 4;
  int16_t pitchX = 20;
  int16_t pitchY = 16;
  int colourCount = 16;
  Point origin;  // the first cell's top-left corner, requester-relative
};

inline constexpr int kGridMargin = 4;  // between the space gadget's edge and the cells

// The grid's shape for the colour count on a screen of this size.
ColourGrid colourGridShape(int colourCount, int screenWidth, int screenHeight);
int16_t gridWidth(const ColourGrid& g);
int16_t gridHeight(const ColourGrid& g);
// Requester-relative.
Rect gridCell(const ColourGrid& g, int colour);
Rect gridArea(const ColourGrid& g);
// The colour of the cell under a requester-relative point, the point taken into the grid.
int gridColourAt(const ColourGrid& g, Point p);

void gridDraw(const Requester& req, const ColourGrid& g);
// The current colour's outline: the highest colour, an inverted line inside it.
void gridMarkCurrent(const Requester& req, const ColourGrid& g, int colour, bool on);
// A thin line left of every cell low..high.
void gridMarkRange(const Requester& req, const ColourGrid& g, int low, int high, bool on);
