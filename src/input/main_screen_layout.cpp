/*
 * Computes the rectangles of the main screen from a shape and the two switches, without drawing or
 * changing mainScreen. The bar height fixes where the page view and the toolbox begin; the icon
 * groups are then stacked downwards, and layOutPanel divides the room below them between the
 * indicator, the colour cells and the scroll strip. Callers store the result in mainScreen
 * themselves.
 */
#include "input/main_screen.h"

MainScreenLayout mainScreen;

namespace {

constexpr int kSmallBarLines = 348;  // screens lower than this get the 12-line bar
constexpr int kSmallIconLines = 347;
constexpr int kMiddleIconLines = 399;
constexpr int kTallPanelLines = 480;

struct PanelShape {
  int columns;
  int rows;
  int scroll;
};

PanelShape panelShape(const ScreenShape& s) {
  switch (s.colourCount) {
    case 2: return {1, 2, 0};
    case 4: return {1, 4, 0};
    case 16: return {2, 8, 0};
    default: break;
  }
  const int rows = s.height < kTallPanelLines ? 8 : 16;
  // 600 lines give a 16-line strip; 480 lines, or a vertical shift, give 8.
  const int scroll = s.height > kTallPanelLines && !s.verticalShift ? 16 : 8;
  return {4, rows, scroll};
}

// The indicator takes one icon row and whatever the whole cell rows leave over.
void layOutPanel(MainScreenLayout& m, int top) {
  const PanelShape p = panelShape(m.shape);
  const Rect& box = m.toolbox;
  // One icon row is set aside for the indicator before dividing. At 480 lines with 16 colours and
  // top 269, 480 - 269 - 23 leaves 188, so 8 rows of 23 take 184 and the indicator gets 23 + 4 =
  // 27.
  const int left = m.shape.height - top - m.rowHeight - p.scroll;
  // At least 1, so each row of the grid has a line however little room is left.
  const int cellHeight = left / p.rows > 0 ? left / p.rows : 1;
  const int gridHeight = cellHeight * p.rows;
  const int indicatorHeight = m.shape.height - top - gridHeight - p.scroll;
  PanelLayout& panel = m.panel;
  panel.columns = int16_t(p.columns);
  panel.rows = int16_t(p.rows);
  panel.cellWidth = int16_t(box.w / p.columns);
  panel.cellHeight = int16_t(cellHeight);
  m.indicator = Rect{box.x, int16_t(top), box.w, int16_t(indicatorHeight)};
  const int gridTop = top + indicatorHeight;
  panel.grid = Rect{box.x, int16_t(gridTop), box.w, int16_t(gridHeight)};
  panel.scrollStrip = p.scroll ? Rect{box.x, int16_t(gridTop + gridHeight), box.w, int16_t(p.scroll)}
                               : Rect{};
}

}  // namespace

MainScreenLayout mainScreenLayout(const ScreenShape& shape, bool menuBarShown, bool toolboxShown,
                                  int bottomStrip) {
  MainScreenLayout m;
  m.bottomStrip = int16_t(bottomStrip);
  m.shape = shape;
  m.menuBarShown = menuBarShown;
  m.toolboxShown = toolboxShown;
  m.menuBarHeight = int16_t(shape.height < kSmallBarLines || shape.fourBitPacked ? 12 : 16);
  m.iconWidth = int16_t(shape.horizontalShift ? 12 : 24);
  // 200 lines give 10, 350 give 20 and 400 give 22.
  m.iconHeight = int16_t(shape.height <= kSmallIconLines ? 10 : shape.height <= kMiddleIconLines ? 20 : 22);
  m.rowHeight = int16_t(m.iconHeight + 1);
  const int top = menuBarShown ? m.menuBarHeight : 0;
  const int stripWidth = toolboxShown ? 2 * m.iconWidth : 0;
  const int bottom = shape.height - bottomStrip;
  m.pageView = Rect{0, int16_t(top), int16_t(shape.width - stripWidth), int16_t(bottom - top)};
  // The page view already has the full width here, as stripWidth is 0.
  if (!toolboxShown) return m;
  m.toolbox = Rect{int16_t(shape.width - stripWidth), int16_t(top), int16_t(stripWidth),
                   int16_t(bottom - top)};
  int y = top;
  for (int g = 0; g < kToolboxGroups; ++g) {
    const int height = kGroupRows[g] * m.rowHeight;
    m.groups[g] = Rect{m.toolbox.x, int16_t(y), int16_t(stripWidth), int16_t(height)};
    y += height;
  }
  layOutPanel(m, y);
  return m;
}
