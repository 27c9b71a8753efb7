/*
 * Lays out, draws and tracks a pop-up of numbered cells, placed in a regular grid or by the
 * pop-up's own placeCell. popupGrid sizes the grid kind; drawCell must be set before popupOpen,
 * which calls it for every cell. While the pop-up is open, popupTrack moves an XOR frame to the
 * cell under the point and keeps its number in framed, -1 for none. popupClose then puts the
 * covered screen back.
 */
#include "input/popup.h"

#include "input/screen_regions.h"

namespace {

// A margin in the paper colour keeps the pop-up apart from a dark picture.
constexpr int kBorder = 1;

Rect inside(const Popup& p) {
  Rect r = p.rect;
  rectInset(&r, kBorder, kBorder);
  return r;
}

// The cell with its lines to the right and below.
Rect gridCell(const Popup& p, int cell) {
  const Rect area = inside(p);
  const int column = cell % p.columns;
  const int row = cell / p.columns;
  return Rect{int16_t(area.x + column * p.cellWidth), int16_t(area.y + row * p.cellHeight),
              p.cellWidth, p.cellHeight};
}

void drawGrid(const Popup& p) {
  const Rect area = inside(p);
  const int rows = (p.cells + p.columns - 1) / p.columns;
  // One line more than there are columns closes the right edge; the + 1 in popupGridWidth makes
  // room for it.
  for (int c = 0; c <= p.columns; ++c) {
    drawFill(Rect{int16_t(area.x + c * p.cellWidth), area.y, 1, area.h}, inkColour());
  }
  for (int r = 0; r <= rows; ++r) {
    drawFill(Rect{area.x, int16_t(area.y + r * p.cellHeight), area.w, 1}, inkColour());
  }
}

int clampInto(int v, int size, int limit) {
  // A width of 131 at x 600 on a 640 screen moves to 509. A pop-up larger than the screen starts
  // at 0.
  if (v + size > limit) v = limit - size;
  return v < 0 ? 0 : v;
}

}  // namespace

Popup popupGrid(int cells, int columns, int w, int h, int x, int y, int screenWidth,
                int screenHeight) {
  Popup p;
  p.cells = cells;
  p.columns = columns;
  p.cellWidth = int16_t(w);
  p.cellHeight = int16_t(h);
  const int width = popupGridWidth(columns, w);
  const int height = (cells + columns - 1) / columns * h + 1 + 2 * kBorder;
  p.rect = Rect{int16_t(clampInto(x, width, screenWidth)), int16_t(clampInto(y, height, screenHeight)),
                int16_t(width), int16_t(height)};
  return p;
}

int popupGridWidth(int columns, int cellWidth) { return columns * cellWidth + 1 + 2 * kBorder; }

Rect popupCellBox(const Popup& p, int cell) {
  if (p.placeCell) return p.placeCell(p, cell);
  const Rect r = gridCell(p, cell);
  return Rect{int16_t(r.x + 1), int16_t(r.y + 1), int16_t(r.w - 1), int16_t(r.h - 1)};
}

int popupCellAt(const Popup& p, int x, int y) {
  for (int i = 0; i < p.cells; ++i) {
    // Grid cells are hit with their lines included, so no gaps lie between them.
    const Rect hit = p.placeCell ? p.placeCell(p, i) : gridCell(p, i);
    if (rectContainsPoint(hit, x, y)) return i;
  }
  return -1;
}

void popupOpen(Popup& p) {
  saveArea(p.saved, p.rect);
  drawFill(p.rect, paperColour());
  if (p.placeCell) drawFrame(inside(p), inkColour());
  else drawGrid(p);
  for (int i = 0; i < p.cells; ++i) p.drawCell(p, i, popupCellBox(p, i));
  p.framed = -1;
  p.open = true;
}

void popupTrack(Popup& p, int x, int y) {
  const int cell = popupCellAt(p, x, y);
  if (cell == p.framed) return;
  // Drawing the same XOR frame again removes it.
  if (p.framed >= 0) drawXorFrame(popupCellBox(p, p.framed), 2);
  if (cell >= 0) drawXorFrame(popupCellBox(p, cell), 2);
  p.framed = cell;
}

void popupClose(Popup& p) {
  if (!p.open) return;
  if (p.saved.saved) restoreArea(p.saved);
  else screenRefresh(p.rect);
  p.open = false;
  p.framed = -1;
}
