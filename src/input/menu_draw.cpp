#include "input/menu_draw.h"

#include <cstring>

#include "display/screen_state.h"
#include "input/menu_layout.h"
#include "input/menu_save_under.h"
#include "input/menu_text.h"
#include "raster/raster_draw.h"
#include "raster/raster_rows.h"

namespace {

constexpr int kShadow = 2;

Raster& screen() { return screenState.screen; }
const uint16_t* colour(int c) { return colourPattern[c]; }
int highest() { return screenState.colourMask; }

void fillBox(const Rect& r, int c) {
  for (int y = r.y; y < r.y + r.h; ++y) spanFill(screen(), r.x, r.x + r.w - 1, y, colour(c));
}

void invertBox(const Rect& r) {
  PointerExclusion hidden(screen(), r.x, r.y, r.w, r.h);
  for (int y = r.y; y < r.y + r.h; ++y) spanXor(screen(), r.x, r.x + r.w - 1, y, colour(highest()));
}

Rect withShadow(const Rect& box) {
  return Rect{box.x, box.y, int16_t(box.w + kShadow), int16_t(box.h + kShadow)};
}

// Filled in the highest colour, framed and shadowed in colour 0.
void drawBox(const Rect& b) {
  fillBox(b, highest());
  const int right = b.x + b.w - 1, bottom = b.y + b.h - 1;
  spanFill(screen(), b.x, right, b.y, colour(0));
  spanFill(screen(), b.x, right, bottom, colour(0));
  columnFill(screen(), b.x, b.y, bottom, colour(0));
  columnFill(screen(), right, b.y, bottom, colour(0));
  for (int k = 0; k < kShadow; ++k) {
    columnFill(screen(), b.x + b.w + k, b.y + 3, bottom + kShadow, colour(0));
    spanFill(screen(), b.x + 4, b.x + b.w + kShadow - 1, bottom + 1 + k, colour(0));
  }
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
  return Rect{int16_t(row.x + 1), row.y, int16_t(row.w - 2), int16_t(row.h - (separator ? 1 : 0))};
}

}  // namespace

void drawMenuBar() {
  const int w = screen().bounds.w, bar = menuState.barHeight;
  PointerExclusion hidden(screen(), 0, 0, w, bar);
  fillBox(Rect{0, 0, int16_t(w), int16_t(bar - 1)}, highest());
  spanFill(screen(), 0, w - 1, bar - 1, colour(0));
  for (const MenuTitle* t = menuState.firstTitle; t; t = t->next) {
    const char* text = menuTitleShown(*t);
    menuTextDraw(screen(), t->rect.x + 4, 2, text, text + std::strlen(text), 0);
  }
}

void invertTitle(const MenuTitle& title) { invertBox(title.rect); }

void openPullDown(const MenuTitle& title) {
  const Rect area = withShadow(title.box);
  PointerExclusion hidden(screen(), area.x, area.y, area.w, area.h);
  menuSaveScreen(menuState.pullDownSave, area);
  drawBox(title.box);
  for (const MenuItem* item = title.firstItem; item; item = item->next) {
    const Rect& r = item->rect;
    drawEntry(item->text, item->text + 1, r.x + 4, r.y + 2, r.x + r.w - 8, item->disabled ? 1 : 0);
    if (item->flags & MIF_SEPARATOR) spanFill(screen(), r.x, r.x + r.w - 1, r.y + r.h - 1, colour(0));
  }
}

void closePullDown(const MenuTitle& title) {
  menuRestoreScreen(menuState.pullDownSave, withShadow(title.box));
}

void invertItem(const MenuItem& item) {
  invertBox(highlightRect(item.rect, item.flags & MIF_SEPARATOR));
}

Rect subItemRect(int number) {
  const Rect& b = menuState.subBox;
  const int row = menuState.rowHeight;
  return Rect{b.x, int16_t(b.y + 2 + (number - 1) * row), b.w, int16_t(row)};
}

void openSubMenu(const MenuItem& item) {
  menuState.subBox = menuSubBox(item);
  menuState.subCount = menuSubCount(item);
  const Rect area = withShadow(menuState.subBox);
  PointerExclusion hidden(screen(), area.x, area.y, area.w, area.h);
  menuSaveScreen(menuState.subMenuSave, area);
  drawBox(menuState.subBox);
  for (int n = 1; n <= menuState.subCount; ++n) {
    const Rect r = subItemRect(n);
    const char* text = menuSubText(item, n);
    drawEntry(text, text, r.x + 4, r.y + 2, r.x + r.w - 8, 0);
  }
  menuState.subOpen = true;
}

void closeSubMenu() {
  if (!menuState.subOpen) return;
  menuRestoreScreen(menuState.subMenuSave, withShadow(menuState.subBox));
  menuState.subOpen = false;
}

void invertSubItem(int number) { invertBox(highlightRect(subItemRect(number), false)); }
