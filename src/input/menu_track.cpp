/*
 * Turns pointer positions into open pull-downs and highlights, all kept in menuState. Each
 * position is tested against the open sub-menu, then the titles, then the items of the open
 * pull-down. Highlights are taken off by inverting a second time, so the state fields must always
 * tell exactly what is inverted now. The release reads the highlight as a command code and closes
 * the menus.
 */
#include "input/menu_track.h"

#include <algorithm>

#include "input/commands_codes.h"
#include "input/menu_draw.h"
#include "input/menu_records.h"

namespace {

MenuState& m = menuState;

bool inside(const Rect& r, int x, int y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

MenuTitle* titleAt(int x, int y) {
  if (y < 0 || y >= m.barHeight) return nullptr;
  for (MenuTitle* t = m.firstTitle; t; t = t->next) {
    if (inside(t->rect, x, y)) return t;
  }
  return nullptr;
}

MenuItem* itemAt(int x, int y) {
  if (!m.openTitle) return nullptr;
  for (MenuItem* item = m.openTitle->firstItem; item; item = item->next) {
    if (inside(item->rect, x, y)) return item;
  }
  return nullptr;
}

// `number` is from 1; 0 would be passed on to invertSubItem.
void highlightSub(int number) {
  if (number == m.highlightSub) return;
  if (m.highlightSub) invertSubItem(m.highlightSub);
  m.highlightSub = number;
  invertSubItem(number);
}

// The sub-menu goes first: it was drawn over the highlighted item.
void clearItem() {
  if (!m.highlightItem) return;
  closeSubMenu();
  invertItem(*m.highlightItem);
  m.highlightItem = nullptr;
  // The highlighted row vanished with the sub-menu, so it needs no second inversion.
  m.highlightSub = 0;
}

void highlightItem(MenuItem* item) {
  if (item == m.highlightItem) return;
  // Comes before the disabled test: moving onto a dimmed item removes the old highlight and sets
  // no new one.
  clearItem();
  if (item->disabled) return;
  m.highlightItem = item;
  invertItem(*item);
  if (menuSubCount(*item) == 0) return;
  openSubMenu(*item);
  highlightSub(1);
}

void closeTitle(bool keepInverted) {
  if (!m.openTitle) return;
  clearItem();
  closePullDown(*m.openTitle);
  if (keepInverted)
    m.invertedTitle = m.openTitle;
  else
    invertTitle(*m.openTitle);
  m.openTitle = nullptr;
}

void openTitle(MenuTitle* title) {
  if (title == m.openTitle) return;
  closeTitle(false);
  m.openTitle = title;
  invertTitle(*title);
  openPullDown(*title);
}

}  // namespace

void menuTrackPointer(int x, int y) {
  if (m.subOpen && inside(m.subBox, x, y)) {
    // With 12-pixel rows, a pointer 27 lines below the box top gives (27 - 2) / 12 + 1 = 3. The
    // clamp assigns the box's edges to the first or last row.
    highlightSub(std::clamp((y - m.subBox.y - 2) / m.rowHeight + 1, 1, m.subCount));
  } else if (MenuTitle* title = titleAt(x, y)) {
    openTitle(title);
  } else if (MenuItem* item = itemAt(x, y)) {
    highlightItem(item);
  } else if (y >= 0 && y < m.barHeight) {
    // A bar position without a title closes the pull-down; below the bar, leaving the items only
    // drops the highlight.
    closeTitle(false);
  } else {
    clearItem();
  }
}

uint16_t menuTrackRelease() {
  uint16_t code = CMD_NONE;
  if (m.openTitle && m.highlightItem) {
    // The code must be read before closeTitle clears the highlight. An item without sub-items is
    // coded as sub-item 1.
    code = menuCode(menuTitleNumber(*m.openTitle), menuItemNumber(*m.openTitle, *m.highlightItem),
                    m.highlightSub ? m.highlightSub : 1);
  }
  closeTitle(code != CMD_NONE);
  return code;
}
