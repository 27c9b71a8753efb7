/*
 * Lays out a grid of colour cells from the colour count and screen size, then draws, marks and
 * hit-tests it. All geometry comes from the ColourGrid made by colourGridShape; its origin must be
 * set before cells are drawn or looked up. Rectangles stay requester-relative until onScreen
 * converts them for drawing.
 */
#include "requesters/dialogs/colour_grid.h"

#include <algorithm>

#include "display/interface_draw.h"
#include "input/input_events.h"
#include "requesters/gadget_draw.h"

namespace {

constexpr int kWideScreen = 400;  // 256 colours: larger cells on wider screens

struct CellShape {
  int16_t w, h;
};

CellShape cellShape(int colourCount, int screenWidth) {
  if (colourCount < 256) return CellShape{16, 16};
  return screenWidth > kWideScreen ? CellShape{8, 9} : CellShape{5, 5};
}

int16_t rowsFor(int colourCount) {
  if (colourCount >= 256) return 16;
  return colourCount <= 4 ? 1 : 4;
}

Rect inset(const Rect& r, int by) {
  return Rect{int16_t(r.x + by), int16_t(r.y + by), int16_t(r.w - 2 * by), int16_t(r.h - 2 * by)};
}

}  // namespace

ColourGrid colourGridShape(int colourCount, int screenWidth, int screenHeight) {
  ColourGrid g;
  const CellShape cell = cellShape(colourCount, screenWidth);
  g.cellW = cell.w;
  g.cellH = cell.h;
  g.rows = rowsFor(colourCount);
  // Rounded up, so a last, partly filled column still counts: 16 colours in 4 rows give 4 columns.
  g.columns = int16_t((colourCount + g.rows - 1) / g.rows);
  const bool narrow256 = colourCount >= 256 && screenWidth == 320 && screenHeight == 200;
  // At 320 x 200 with 256 colours the pitch is 8, making the grid 15 * 8 + 5 = 125 pixels wide.
  g.pitchX = int16_t(g.cellW + (narrow256 ? 3 : 4));
  g.pitchY = g.cellH;
  g.colourCount = colourCount;
  return g;
}

int16_t gridWidth(const ColourGrid& g) { return int16_t((g.columns - 1) * g.pitchX + g.cellW); }
int16_t gridHeight(const ColourGrid& g) { return int16_t(g.rows * g.pitchY); }

Rect gridCell(const ColourGrid& g, int colour) {
  const int column = colour / g.rows;
  const int row = colour % g.rows;
  return Rect{int16_t(g.origin.x + column * g.pitchX), int16_t(g.origin.y + row * g.pitchY),
              g.cellW, g.cellH};
}

Rect gridArea(const ColourGrid& g) { return Rect{g.origin.x, g.origin.y, gridWidth(g), gridHeight(g)}; }

// A gap belongs to the cell on its left, and points outside go to the nearest edge. With 16
// colours, an offset of (45, 20) is column 2, row 1, colour 9. The final limit covers the unused
// places of a partly filled last column.
int gridColourAt(const ColourGrid& g, Point p) {
  const int column = std::clamp((p.x - g.origin.x) / g.pitchX, 0, g.columns - 1);
  const int row = std::clamp((p.y - g.origin.y) / g.pitchY, 0, g.rows - 1);
  return std::min(column * g.rows + row, g.colourCount - 1);
}

void gridDraw(const Requester& req, const ColourGrid& g) {
  PointerOff off;
  for (int c = 0; c < g.colourCount; ++c) drawFill(onScreen(req, gridCell(g, c)), c);
}

void gridMarkCurrent(const Requester& req, const ColourGrid& g, int colour, bool on) {
  const Rect cell = onScreen(req, gridCell(g, colour));
  PointerOff off;
  // Refilling the cell removes both lines at once. Marking twice without this in between would
  // invert the inner line back.
  if (!on) {
    drawFill(cell, colour);
    return;
  }
  drawFrame(cell, paperColour());
  drawXorFrame(inset(cell, 1), 1);
}

void gridMarkRange(const Requester& req, const ColourGrid& g, int low, int high, bool on) {
  PointerOff off;
  for (int c = low; c <= high && c < g.colourCount; ++c) {
    const Rect cell = onScreen(req, gridCell(g, c));
    // Two pixels left lies in the gap, so gridDraw leaves these marks alone; for the first column
    // it lies left of the grid's origin.
    drawVLine(cell.x - 2, cell.y, cell.h, on ? inkColour() : paperColour());
  }
}
