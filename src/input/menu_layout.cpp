/*
 * Works out where the titles, pull-downs and sub-menus lie and reserves the memory for the screen
 * under them. menuLayout releases the old memory, builds the menu tree, sets the geometry and then
 * measures the largest boxes, which needs the item rectangles in place. Titles run from left to
 * right, each with its pull-down below; sub-menu boxes are not stored in the tree but computed by
 * menuSubBox from the item's rectangle.
 */
#include "input/menu_layout.h"

#include <algorithm>

#include "display/screen_state.h"
#include "input/menu_save_under.h"
#include "input/menu_text.h"
#include "raster/pixel_layout.h"

namespace {

constexpr int kWideScreen = 640;
constexpr int kShadow = 2;

// Indexed by title number less one, so the order must match the titles.
constexpr const char* kShortTitles[] = {"?", "pICt", "bRUSh", "tECh", "sTEn", "fONt", "mISc",
                                        "pREf"};

int roundUp(int v, int unit) { return (v + unit - 1) / unit * unit; }

// Left while the box and its shadow would pass the right screen edge.
int keptOnScreen(int x, int w) {
  while (x >= 8 && x + w + kShadow > menuState.screenWidth) x -= 8;
  // Steps of 8 keep x's alignment to 8: on a 320-pixel screen a box 60 wide at 280 ends up at 256,
  // where 256 + 62 fits. A box too wide for the screen stops with x below 8.
  return x;
}

int itemWidth(const MenuItem& item) {
  return menuTextWidth(item.text, menuItemTextEnd(item.text));
}

int subItemWidth(const MenuItem& item, int number) {
  const char* text = menuSubText(item, number);
  return menuTextWidth(text, menuItemTextEnd(text));
}

void layOutTitle(MenuTitle& title, int x, const MenuScreen& screen) {
  const int bar = menuState.barHeight;
  const int row = menuState.rowHeight;
  title.rect = Rect{int16_t(x), 0, int16_t(menuTextWidth(menuTitleShown(title)) + 8),
                    int16_t(bar - 1)};
  int w = 0;
  int count = 0;
  for (const MenuItem* item = title.firstItem; item; item = item->next, ++count) {
    w = std::max(w, itemWidth(*item) + 8);
  }
  if (!menuFontFixed8()) w = roundUp(w, screen.pixelsPerByte);
  const int boxX = keptOnScreen(x - x % screen.pixelsPerByte, w);
  int y = bar;
  for (MenuItem* item = title.firstItem; item; item = item->next, y += row) {
    item->rect = Rect{int16_t(boxX), int16_t(y), int16_t(w), int16_t(row)};
  }
  title.box = Rect{int16_t(boxX), int16_t(bar - 1), int16_t(w), int16_t(count * row + 2)};
}

// The largest box of any pull-down and of any sub-menu, with the shadow.
void saveSizes(int& pullW, int& pullH, int& subW, int& subH) {
  pullW = pullH = subW = subH = 0;
  for (const MenuTitle* t = menuState.firstTitle; t; t = t->next) {
    pullW = std::max<int>(pullW, t->box.w + kShadow);
    pullH = std::max<int>(pullH, t->box.h + kShadow);
    for (const MenuItem* item = t->firstItem; item; item = item->next) {
      if (menuSubCount(*item) == 0) continue;
      const Rect sub = menuSubBox(*item);
      subW = std::max<int>(subW, sub.w + kShadow);
      subH = std::max<int>(subH, sub.h + kShadow);
    }
  }
}

}  // namespace

int menuBarHeightFor(int screenHeight, int bitsPerPixel, int planes) {
  // mainScreenLayout applies the same rule; the two must agree, or the bar and the page view would
  // meet at different lines.
  return screenHeight < 348 || (bitsPerPixel == 4 && planes == 1) ? 12 : 16;
}

const char* menuTitleShown(const MenuTitle& title) {
  if (menuState.screenWidth >= kWideScreen) return title.text;
  return kShortTitles[menuTitleNumber(title) - 1];
}

void menuLayoutGeometry(const MenuScreen& screen) {
  menuState.screenWidth = int16_t(screen.width);
  menuState.barHeight = int16_t(menuBarHeightFor(screen.height, screen.bitsPerPixel, screen.planes));
  menuState.rowHeight = int16_t(menuState.barHeight == 12 ? 12 : 16);
  int x = 0;
  for (MenuTitle* t = menuState.firstTitle; t; t = t->next) {
    // Text starts 4 pixels into a title, so x + 4 is what must land on a multiple of 8: 0 becomes
    // 4.
    if (menuFontFixed8()) x = roundUp(x + 4, 8) - 4;
    layOutTitle(*t, x, screen);
    x += t->rect.w + (screen.width >= kWideScreen ? 8 : 0);
  }
}

Rect menuSubBox(const MenuItem& item) {
  const int count = menuSubCount(item);
  int w = 0;
  for (int n = 1; n <= count; ++n) w = std::max(w, subItemWidth(item, n));
  w += 10;
  // Past the right edge it opens on the pull-down's other side, where it covers no more
  // of the items than on the right.
  int x = item.rect.x + item.rect.w - 6;
  // Take an item at 200, 100 wide, with a 60-pixel sub-menu on a 320-pixel screen: 294 + 62 is too
  // far, so it opens at 146.
  if (x + w + kShadow > menuState.screenWidth) x = std::max(0, item.rect.x + 6 - w);
  // Raised by 2 so that the first row lines up with the item.
  return Rect{int16_t(x), int16_t(item.rect.y - 2), int16_t(w),
              int16_t(count * menuState.rowHeight + 4)};
}

void menuLayout() {
  menuRelease();
  menuTreeBuild();
  const Raster& s = screenState.screen;
  menuLayoutGeometry(MenuScreen{s.bounds.w, s.bounds.h, screenState.bitsPerPixel, s.planeCount,
                                pixelLayout.pixelsPerByte});
  int pullW, pullH, subW, subH;
  saveSizes(pullW, pullH, subW, subH);
  menuSaveUnderTake(pullW, pullH, subW, subH);
}

void menuRelease() { menuSaveUnderRelease(); }
