// The palette panel under the toolbox: a grid of colour cells (with a scroll strip in 256
// colours) from which the left button takes the foreground colour and the right button the
// background colour; the current foreground colour's cell is framed.
#pragma once

#include <cstdint>

#include "input/screen_regions.h"

// What the colour changes mean to the rooms that own the fill type and the colour range.
struct PalettePanelHooks {
  // A foreground colour taken from the panel with the left button: the fill type goes back
  // to the plain colour, unless it is a two-colour tile (drawn in whatever colours are
  // current).
  void (*foregroundPicked)() = nullptr;
  // The indicator's sample of a gradient fill type in the given box; false draws none.
  bool (*fillSample)(const Rect& box) = nullptr;
};
extern PalettePanelHooks palettePanelHooks;

struct PanelState {
  int first = 0;  // the colour of the first cell (256 colours)
};
extern PanelState panelState;

int panelCellsShown();
// The colour of the cell under a point relative to the grid, clipped to the grid.
int panelColourAt(int x, int y);
// The cell of a colour, or an empty rectangle when it is not shown.
Rect panelCellRect(int colour);
// Moves the first colour by whole columns, within 0 .. 256 - cells shown.
void panelScroll(int columns);

// Colour changes from the panel, the keys and the colour ranges: the panel and the
// indicator follow.
void paletteSetForeground(int colour);
void paletteSetBackground(int colour);

void palettePanelDraw();
void palettePanelMouse(ScreenRegion& region, int code, int button, int16_t x, int16_t y);
