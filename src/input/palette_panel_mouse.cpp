// Presses on the palette panel, and its two pop-ups: all 256 colours, and in 16 colours
// the mixes of the foreground colour with every colour.
#include "input/colour_indicator.h"
#include "input/fill_patterns.h"
#include "input/input_events.h"
#include "input/main_screen.h"
#include "input/palette_panel.h"
#include "input/popup.h"
#include "input/tool_state.h"
#include "input/toolbox_actions.h"
#include "page/page_document.h"
#include "raster/pixel_layout.h"

namespace {

constexpr int kGridSide = 16;
constexpr int kGridCell = 8;
constexpr int kMixCell = 9;

struct PanelPress {
  int button = BUTTON_NONE;
  Popup popup;
};
// Carries one press from down through tracking to up; BUTTON_NONE means that no press is in
// progress.
PanelPress press;

// The colour grid runs down its columns, as the panel does.
int gridColour(int cell) { return cell % kGridSide * kGridSide + cell / kGridSide; }
// The mix pop-up: two columns of eight, colours 0..7 on the left and 8..15 on the right.
int mixColour(int cell) { return cell % 2 * 8 + cell / 2; }

void drawGridCell(const Popup&, int cell, const Rect& box) { drawFill(box, gridColour(cell)); }

void drawMixCell(const Popup&, int cell, const Rect& box) {
  drawTile(ditherTile(), box, picture.foregroundColour, mixColour(cell));
}

void openPopup(int button, int screenY) {
  const bool all = pixelLayout.colourCount >= 256;
  const int cells = all ? kGridSide * kGridSide : 16;
  const int columns = all ? kGridSide : 2;
  const int size = all ? kGridCell : kMixCell;
  // The width is needed beforehand to put the pop-up's right edge against the grid: 16 * 8 + 3 =
  // 131 pixels for all colours, 2 * 9 + 3 = 21 for the mixes.
  const int width = popupGridWidth(columns, size);
  const ScreenShape& s = mainScreen.shape;
  press.popup = popupGrid(cells, columns, size, size, mainScreen.panel.grid.x - width, screenY,
                          s.width, s.height);
  // Remembered in the pop-up because up clears press.button before choose asks which button opened
  // it.
  press.popup.owner = button;
  press.popup.drawCell = all ? drawGridCell : drawMixCell;
  popupOpen(press.popup);
}

void preview() {
  const Popup& p = press.popup;
  const int fg = picture.foregroundColour;
  const int bg = picture.backgroundColour;
  // With the pointer off the cells the indicator goes back to the picture's real colours.
  if (p.framed < 0) {
    colourIndicatorDraw();
  } else if (pixelLayout.colourCount >= 256) {
    // Cells are numbered along the rows but colours down the columns, so cell 1 is colour 16 and
    // cell 16 is colour 1.
    const int c = gridColour(p.framed);
    if (p.owner == BUTTON_LEFT) colourIndicatorPreview(c, bg, -1);
    else colourIndicatorPreview(fg, c, -1);
  } else {
    colourIndicatorPreview(fg, bg, mixColour(p.framed));
  }
}

// The cell released on, if any, takes effect.
void choose(int cell) {
  if (cell < 0) return;
  if (pixelLayout.colourCount >= 256) {
    if (press.popup.owner == BUTTON_LEFT) paletteSetForeground(gridColour(cell));
    else paletteSetBackground(gridColour(cell));
    return;
  }
  // Cell 5 is in the right column, third row: 5 % 2 * 8 + 5 / 2 = 10.
  const int other = mixColour(cell);
  const int fg = picture.foregroundColour;
  // A colour mixed with itself leaves the current pattern alone.
  if (other == fg) return;
  if (toolboxHooks.choosePattern) toolboxHooks.choosePattern(ditherPattern(fg, other));
}

void down(const ScreenRegion& region, int button, int16_t x, int16_t y) {
  const PanelLayout& p = mainScreen.panel;
  const int count = pixelLayout.colourCount;
  // Set before the scroll strip returns, so that its release is matched in up as well.
  press.button = button;
  if (y >= p.grid.h) {
    if (p.scrollStrip.w > 0) panelScroll(x < p.scrollStrip.w / 2 ? -1 : 1);
    return;
  }
  const int colour = panelColourAt(x, y);
  if (button == BUTTON_LEFT) {
    paletteSetForeground(colour);
    if (palettePanelHooks.foregroundPicked) palettePanelHooks.foregroundPicked();
    // From 16 colours the left button also opens a pop-up; the right button does so only from 256.
    if (count < 16) return;
  } else {
    paletteSetBackground(colour);
    if (count < 256) return;
  }
  openPopup(button, region.rect.y + y);
}

void up(int button, int x, int y) {
  if (button != press.button) return;
  press.button = BUTTON_NONE;
  if (press.popup.open) {
    const int cell = popupCellAt(press.popup, x, y);
    // Closing comes first, so that putting back the covered screen cannot wipe out what choose
    // draws.
    popupClose(press.popup);
    choose(cell);
    // Replaces the last preview, even when no cell was chosen.
    colourIndicatorDraw();
  }
  if (toolState.currentTool == TOOL_COLOUR_PICK) selectTool(toolState.lastDrawingTool);
}

}  // namespace

void palettePanelMouse(ScreenRegion& region, int code, int button, int16_t x, int16_t y) {
  const int sx = region.rect.x + x;
  const int sy = region.rect.y + y;
  switch (code) {
    case MOUSE_DOWN:
      // A second button pressed while the first is held is ignored, and up ignores its release
      // too.
      if (press.button == BUTTON_NONE) down(region, button, x, y);
      return;
    case MOUSE_UP: up(button, sx, sy); return;
    case MOUSE_TICK:
    case MOUSE_MOVE:
      if (press.popup.open) {
        const int before = press.popup.framed;
        popupTrack(press.popup, sx, sy);
        if (press.popup.framed != before) preview();
      }
      return;
    default: return;
  }
}
