/*
 * Maps palette colours to cells of the main screen's panel grid and back, and keeps the panel and
 * the colour indicator in step with the picture's colours. Colours run down the columns from
 * panelState.first, which scrolling and foreground changes move. A foreground change stores the
 * new colour before drawing, because drawCell picks the cell to frame by comparing with the stored
 * one. It then redraws the whole panel if first moved, otherwise just the old and new cells.
 */
#include "input/palette_panel.h"

#include "display/interface_draw.h"
#include "input/colour_indicator.h"
#include "input/main_screen.h"
#include "page/page_document.h"
#include "raster/pixel_layout.h"

PalettePanelHooks palettePanelHooks;
PanelState panelState;

namespace {

constexpr int kAllColours = 256;

const PanelLayout& panel() { return mainScreen.panel; }

int clampTo(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

bool panelOnScreen() { return panel().grid.w > 0 && panel().rows > 0; }

// Whether `first` moved to show the colour's column.
bool showColumnOf(int colour) {
  const int rows = panel().rows;
  const int shown = panelCellsShown();
  if (pixelLayout.colourCount < kAllColours || rows <= 0) return false;
  // With 8 rows, 64 cells shown and first at 0, colour 100 belongs to the column starting at 96.
  // It lies past the last cell, so first becomes 96 - (64 - 8) = 40 and that column appears at the
  // right edge.
  const int column = colour - colour % rows;
  int first = panelState.first;
  if (colour < first) first = column;
  else if (colour >= first + shown) first = column - (shown - rows);
  first = clampTo(first, 0, kAllColours - shown);
  if (first == panelState.first) return false;
  panelState.first = first;
  return true;
}

void drawCell(int colour) {
  const Rect r = panelCellRect(colour);
  if (r.w <= 0) return;
  drawFill(r, colour);
  if (colour != picture.foregroundColour) return;
  drawFrame(r, inkColour());
  Rect inside = r;
  rectInset(&inside, 1, 1);
  drawFrame(inside, paperColour());
}

// A triangle pointing left (-1) or right (+1), centred in box.
void drawArrow(const Rect& box, int direction) {
  const int size = (box.h - 2) / 2;
  const int cx = box.x + box.w / 2;
  const int cy = box.y + box.h / 2;
  // Column i is 2 * i + 1 pixels high. In a box 12 high, size is 5, and a right arrow runs from
  // its one-pixel tip at cx + 2 back to a height of 9 at cx - 2.
  for (int i = 0; i < size; ++i) {
    const int x = cx - direction * (i - size / 2);
    drawFill(Rect{int16_t(x), int16_t(cy - i), 1, int16_t(2 * i + 1)}, inkColour());
  }
}

void drawScrollStrip() {
  const Rect& s = panel().scrollStrip;
  if (s.w <= 0) return;
  drawFill(s, paperColour());
  drawFrame(s, inkColour());
  const int16_t half = int16_t(s.w / 2);
  drawFill(Rect{int16_t(s.x + half), s.y, 1, s.h}, inkColour());
  drawArrow(Rect{s.x, s.y, half, s.h}, -1);
  drawArrow(Rect{int16_t(s.x + half), s.y, int16_t(s.w - half), s.h}, 1);
}

}  // namespace

int panelCellsShown() { return panel().columns * panel().rows; }

int panelColourAt(int x, int y) {
  const PanelLayout& p = panel();
  // The inner clamp keeps the point on the grid; the outer one gives pixels left over beyond the
  // last whole cell to the last column.
  const int column = clampTo(clampTo(x, 0, p.grid.w - 1) / p.cellWidth, 0, p.columns - 1);
  const int row = clampTo(clampTo(y, 0, p.grid.h - 1) / p.cellHeight, 0, p.rows - 1);
  return clampTo(panelState.first + column * p.rows + row, 0, pixelLayout.colourCount - 1);
}

Rect panelCellRect(int colour) {
  const PanelLayout& p = panel();
  const int i = colour - panelState.first;
  if (p.rows <= 0 || i < 0 || i >= panelCellsShown()) return Rect{};
  return Rect{int16_t(p.grid.x + i / p.rows * p.cellWidth), int16_t(p.grid.y + i % p.rows * p.cellHeight),
              p.cellWidth, p.cellHeight};
}

void panelScroll(int columns) {
  const int shown = panelCellsShown();
  const int first = clampTo(panelState.first + columns * panel().rows, 0, kAllColours - shown);
  if (first == panelState.first) return;
  panelState.first = first;
  palettePanelDraw();
}

void paletteSetForeground(int colour) {
  const int old = picture.foregroundColour;
  picture.foregroundColour = uint16_t(colour);
  if (!panelOnScreen()) return;
  if (showColumnOf(colour)) {
    palettePanelDraw();
  } else {
    // Redrawing the old cell after the store removes its frame.
    drawCell(old);
    drawCell(colour);
  }
  colourIndicatorDraw();
}

void paletteSetBackground(int colour) {
  picture.backgroundColour = uint16_t(colour);
  if (panelOnScreen()) colourIndicatorDraw();
}

void palettePanelDraw() {
  if (!panelOnScreen()) return;
  const int shown = panelCellsShown();
  for (int i = 0; i < shown; ++i) {
    const int colour = panelState.first + i;
    if (colour < pixelLayout.colourCount) drawCell(colour);
  }
  drawScrollStrip();
}
