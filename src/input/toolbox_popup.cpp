/*
 * Builds the pop-up for an icon: its cell grid, its place beside the toolbox and the function that
 * draws a cell. toolboxPopupAvailable should be asked first, since the brush cells are drawn
 * through a hook that may be null. The brush selector is the exception to the regular grid, taking
 * its uneven cells from a table.
 */
#include "input/toolbox_popup.h"

#include "display/palette.h"
#include "input/fill_patterns.h"
#include "input/main_screen.h"
#include "input/toolbox.h"
#include "input/toolbox_actions.h"
#include "input/toolbox_art.h"
#include "page/page_document.h"
#include "raster/pixel_layout.h"

namespace {

struct BrushCell {
  uint16_t code;
  int16_t x;
  int16_t y;
  int16_t w;
};

constexpr int16_t kBrushCellHeight = 13;
constexpr int16_t kSelectorWidth = 60;
// Each of the three rows adds up to kSelectorWidth, for example 4 * 9 + 11 + 13 = 60, so a changed
// width must be balanced within its row.
constexpr BrushCell kBrushTable[kBrushCells] = {
    {0x0000, 0, 0, 9},   {0x1001, 9, 0, 9},    {0x1002, 18, 0, 9},   {0x1003, 27, 0, 9},
    {0x1004, 36, 0, 11}, {0x1005, 47, 0, 13},  {0x2007, 0, 13, 13},  {0x2006, 13, 13, 11},
    {0x2005, 24, 13, 9}, {0x2004, 33, 13, 9},  {0x2003, 42, 13, 9},  {0x2002, 51, 13, 9},
    {0x3001, 0, 26, 11}, {0x3002, 11, 26, 13}, {0x5002, 24, 26, 9},  {0x5003, 33, 26, 9},
    {0x6002, 42, 26, 9}, {0x6003, 51, 26, 9},
};

constexpr const char* kFactorLabels[8] = {"Off", " 2x", " 3x", " 4x", " 6x", " 8x", "12x", "16x"};
constexpr int kTextAlign = 8;  // pop-ups start on a byte in every layout, for their texts

bool wide() { return mainScreen.iconWidth >= 24; }

void drawVariant(const Popup& p, int cell, const Rect& box) {
  const bool current = toolbox.variant[p.owner] == cell;
  drawFill(box, current ? inkColour() : paperColour());
  const int ink = current ? paperColour() : inkColour();
  // Pop-up cells use the large art even when the toolbox itself shows the small one.
  drawArt(pictureArt(iconDef(p.owner).variants[cell].picture, true), box, ink, false);
}

void drawFactor(const Popup&, int cell, const Rect& box) {
  drawText8(kFactorLabels[cell], box.x + 4, box.y + (box.h - 8) / 2);
}

// The range's colours from its low end to its high end across the cell.
void drawRange(const Popup&, int cell, const Rect& box) {
  const CycleRange& r = paletteState.cycleRanges[cell];
  const int top = pixelLayout.colourCount - 1;
  // The ends may be stored in either order. For 4 to 7 in a box 59 wide, span is 4: column 0 gives
  // colour 4 and column 58 gives 4 + 4 * 58 / 59 = 7.
  const int low = r.low < r.high ? r.low : r.high;
  const int span = (r.low < r.high ? r.high : r.low) - low + 1;
  for (int i = 0; i < box.w; ++i) {
    const int c = low + span * i / box.w;
    // Colours beyond the layout's last one are drawn as that last one.
    drawFill(Rect{int16_t(box.x + i), box.y, 1, box.h}, c > top ? top : c);
  }
}

void drawPattern(const Popup&, int cell, const Rect& box) {
  // Uses the picture's current colours, so the cell previews the pattern as it would look with
  // them.
  drawTile(patternTile(cell), box, picture.foregroundColour, picture.backgroundColour);
}

void drawBrush(const Popup&, int cell, const Rect& box) {
  toolboxHooks.drawBrushCell(kBrushTable[cell].code, box);
}

// Inside the margin and the frame.
Rect placeBrush(const Popup& p, int cell) {
  Rect r = brushCellRect(cell, wide());
  r.x = int16_t(r.x + p.rect.x + 2);
  r.y = int16_t(r.y + p.rect.y + 2);
  return r;
}

struct Shape {
  int cells;
  int columns;
  int w;
  int h;
  PopupCellDraw draw;
};

Shape shapeOf(int icon) {
  const IconDef& d = iconDef(icon);
  switch (d.popup) {
    case POPUP_VARIANTS:
      // Freehand's three variants fit in one row; the other lists have an even count and fill two
      // columns.
      return {d.variantCount, icon == ICON_FREEHAND ? 3 : 2, 23, 23, drawVariant};
    case POPUP_MAGNIFIER: return {8, 1, 35, 14, drawFactor};
    case POPUP_RANGES: return {CYCLE_RANGE_COUNT, 1, 59, 11, drawRange};
    case POPUP_PATTERNS: return {kSelectorPatterns, 8, 19, 19, drawPattern};
    // The brush cells get no size here because placeBrush positions them.
    default: return {kBrushCells, 1, 0, 0, drawBrush};
  }
}

}  // namespace

uint16_t brushCellCode(int cell) { return kBrushTable[cell].code; }

Rect brushCellRect(int cell, bool wideLayout) {
  const BrushCell& b = kBrushTable[cell];
  const int scale = wideLayout ? 2 : 1;
  // Only x and width are doubled: cell 13 goes from x 11, width 13 to x 22, width 26, with y and
  // height unchanged.
  return Rect{int16_t(b.x * scale), b.y, int16_t(b.w * scale), kBrushCellHeight};
}

bool toolboxPopupAvailable(int icon) {
  const PopupKind kind = iconDef(icon).popup;
  if (kind == POPUP_BRUSHES) return toolboxHooks.drawBrushCell && toolboxHooks.chooseBrush;
  return kind != POPUP_NONE;
}

Popup toolboxPopup(int icon) {
  const Shape s = shapeOf(icon);
  const Rect cell = iconRect(icon);
  const ScreenShape& screen = mainScreen.shape;
  const bool brushes = iconDef(icon).popup == POPUP_BRUSHES;
  // The brush selector has a frame inside the margin instead of grid lines.
  const int w = brushes ? kSelectorWidth * (wide() ? 2 : 1) + 4 : popupGridWidth(s.columns, s.w);
  // Rounds down to a multiple of 8: with the toolbox at 270 and a width of 64, 206 becomes 200.
  const int x = (mainScreen.toolbox.x - w) / kTextAlign * kTextAlign;
  Popup p = popupGrid(s.cells, s.columns, s.w, s.h, x, cell.y, screen.width, screen.height);
  if (brushes) {
    // popupGrid was given empty cells for the brushes, so the real size is set here: 3 * 13 + 4 =
    // 43 lines high.
    p.rect.w = int16_t(w);
    p.rect.h = int16_t(3 * kBrushCellHeight + 4);
    // Fits the bottom edge again for the new height: at y 170 on a 200-line screen, the selector
    // moves up to 157.
    if (p.rect.y + p.rect.h > screen.height) p.rect.y = int16_t(screen.height - p.rect.h);
    p.placeCell = placeBrush;
  }
  // drawVariant needs the owner to find the variant list and the current choice.
  p.owner = icon;
  p.drawCell = s.draw;
  return p;
}
