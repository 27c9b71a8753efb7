// Pop-ups of the toolbox and the palette panel: a grid of cells drawn over the screen while
// a button is held, framing the cell under the pointer, closed by the release with the
// screen under it put back.
#pragma once

#include <cstdint>

#include "display/interface_draw.h"

struct Popup;
using PopupCellDraw = void (*)(const Popup& p, int cell, const Rect& box);
// Cells that are not a grid (the brush selector); null for a grid.
using PopupCellPlace = Rect (*)(const Popup& p, int cell);

struct Popup {
  int owner = -1;  // the icon, or the button of a palette pop-up
  Rect rect;
  int cells = 0;
  int columns = 1;
  int16_t cellWidth = 0;   // a grid's cells include the line to their right and below
  int16_t cellHeight = 0;
  PopupCellDraw drawCell = nullptr;
  PopupCellPlace placeCell = nullptr;
  int framed = -1;  // the cell under the pointer
  bool open = false;
  SavedArea saved;
};

// A grid of `cells` in `columns` of w x h in a one-pixel margin at (x, y), moved up and
// left to stay on a screen of that size.
Popup popupGrid(int cells, int columns, int w, int h, int x, int y, int screenWidth,
                int screenHeight);

// The width popupGrid gives a grid of these columns.
int popupGridWidth(int columns, int cellWidth);

// The inside of a cell, where it is drawn.
Rect popupCellBox(const Popup& p, int cell);
// The cell at a screen point, or -1.
int popupCellAt(const Popup& p, int x, int y);

void popupOpen(Popup& p);
// Frames the cell under the screen point.
void popupTrack(Popup& p, int x, int y);
void popupClose(Popup& p);
