/*
 * Draws the menu bar, the pull-downs and the sub-menus from the rectangles the menu layout works
 * out. Opening a box saves the screen under it and its shadow, then paints it; closing puts the
 * saved pixels back. Highlights are complements, so calling the same invert function again removes
 * them. One sub-menu is open at a time, described by subBox, subCount and subOpen in menuState.
 */
#include "input/menu_draw.h"

#include <cstring>

#include "display/interface_draw.h"
#include "display/screen_state.h"
#include "input/menu_layout.h"
#include "input/menu_save_under.h"
#include "input/menu_text.h"
#include "raster/raster_rows.h"

namespace {

constexpr int kShadow = 2;
constexpr int kDisabledInk = 1;

Raster& screen() { return screenState.screen; }

Rect withShadow(const Rect& box) {
  return Rect{box.x, box.y, int16_t(box.w + kShadow), int16_t(box.h + kShadow)};
}

// Filled with paper, framed and shadowed in ink.
void drawBox(const Rect& b) {
  drawFill(b, paperColour());
  drawFrame(b, inkColour());
  // The right strip runs down through the corner and the bottom strip stops short of it. A 40 x 20
  // box at 0,0 gets columns 40-41 on rows 3-21 and rows 20-21 on columns 4-39, which withShadow's
  // 42 x 22 just covers.
  drawFill(Rect{int16_t(b.x + b.w), int16_t(b.y + 3), kShadow, int16_t(b.h - 3 + kShadow)}, inkColour());
  drawFill(Rect{int16_t(b.x + 4), int16_t(b.y + b.h), int16_t(b.w - 4), kShadow}, inkColour());
}

// One entry's text: what comes before the column break at x, the shortcut after it
// right-aligned to `right`. The break is looked for from `search` on (an item's mark
// column may hold the same code).
void drawEntry(const char* text, const char* search, int x, int y, int right, int c) {
  const char* end = menuItemTextEnd(search);
  const char* column = static_cast<const char*>(std::memchr(search, MT_COLUMN, size_t(end - search)));
  menuTextDraw(screen(), x, y, text, column ? column : end, c);
  if (!column) return;
  menuTextDraw(screen(), right - menuTextWidth(column + 1, end), y, column + 1, end, c);
}

// An item's rows without its separator line, inside the frame.
Rect highlightRect(const Rect& row, bool separator) {
  // The side columns and the separator line are left out, so they keep their colour while the item
  // is inverted.
  return Rect{int16_t(row.x + 1), row.y, int16_t(row.w - 2), int16_t(row.h - (separator ? 1 : 0))};
}

}  // namespace

void drawMenuBar() {
  const int16_t w = screen().bounds.w, bar = menuState.barHeight;
  PointerExclusion hidden(screen(), 0, 0, w, bar);
  drawFill(Rect{0, 0, w, int16_t(bar - 1)}, paperColour());
  drawFill(Rect{0, int16_t(bar - 1), w, 1}, inkColour());
  for (const MenuTitle* t = menuState.firstTitle; t; t = t->next) {
    const char* text = menuTitleShown(*t);
    menuTextDraw(screen(), t->rect.x + 4, 2, text, text + std::strlen(text), inkColour());
  }
}

void invertTitle(const MenuTitle& title) { drawInvert(title.rect); }

void openPullDown(const MenuTitle& title) {
  const Rect area = withShadow(title.box);
  // Taken before the save, so the pointer is not among the pixels kept for closing.
  PointerExclusion hidden(screen(), area.x, area.y, area.w, area.h);
  menuSaveScreen(menuState.pullDownSave, area);
  drawBox(title.box);
  for (const MenuItem* item = title.firstItem; item; item = item->next) {
    const Rect& r = item->rect;
    drawEntry(item->text, item->text + 1, r.x + 4, r.y + 2, r.x + r.w - 8,
              item->disabled ? kDisabledInk : inkColour());
    if (item->flags & MIF_SEPARATOR) drawFill(Rect{r.x, int16_t(r.y + r.h - 1), r.w, 1}, inkColour());
  }
}

// An open sub-menu must be closed first: it overlaps the pull-down's edge, and its saved pixels
// would put that strip back on the screen.
void closePullDown(const MenuTitle& title) {
  menuRestoreScreen(menuState.pullDownSave, withShadow(title.box));
}

void invertItem(const MenuItem& item) {
  drawInvert(highlightRect(item.rect, item.flags & MIF_SEPARATOR));
}

Rect subItemRect(int number) {
  const Rect& b = menuState.subBox;
  const int row = menuState.rowHeight;
  // The rows start two lines below the box top: with 12-line rows, number 3 starts at b.y + 26.
  return Rect{b.x, int16_t(b.y + 2 + (number - 1) * row), b.w, int16_t(row)};
}

void openSubMenu(const MenuItem& item) {
  // Set before drawing because subItemRect reads it, and kept so that closeSubMenu finds the same
  // area again.
  menuState.subBox = menuSubBox(item);
  menuState.subCount = menuSubCount(item);
  const Rect area = withShadow(menuState.subBox);
  PointerExclusion hidden(screen(), area.x, area.y, area.w, area.h);
  menuSaveScreen(menuState.subMenuSave, area);
  drawBox(menuState.subBox);
  for (int n = 1; n <= menuState.subCount; ++n) {
    const Rect r = subItemRect(n);
    const char* text = menuSubText(item, n);
    drawEntry(text, text, r.x + 4, r.y + 2, r.x + r.w - 8, inkColour());
  }
  menuState.subOpen = true;
}

void closeSubMenu() {
  if (!menuState.subOpen) return;
  menuRestoreScreen(menuState.subMenuSave, withShadow(menuState.subBox));
  menuState.subOpen = false;
}

void invertSubItem(int number) { drawInvert(highlightRect(subItemRect(number), false)); }
