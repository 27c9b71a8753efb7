// The menu bar's records: titles and their items, static records of the program whose
// screen places menuLayout computes once per screen format, and the one menu state. Whether
// the bar is shown is the main screen's switch (main_screen.h).
#pragma once

#include <cstdint>

#include "raster/raster.h"
#include "raster/rect.h"

// Item text codes.
enum : char {
  MT_NO_MARK = ' ',
  MT_CHECK_ON = 30,
  MT_CHECK_OFF = 31,  // also a check item before its first refresh
  MT_RADIO_NEW = 9,   // a radio item before its first refresh
  MT_RADIO_ON = 10,
  MT_RADIO_OFF = 11,
  MT_COLUMN = 9,      // after the mark column: the rest is the shortcut, right-aligned
  MT_SUB_ITEMS = 12,  // the sub-items follow, each after a MT_SUB_SEPARATOR
  MT_SUB_SEPARATOR = '\\',
  MT_ELLIPSIS_1 = 14,
  MT_ELLIPSIS_2 = 15,
  MT_TWO_ARROWS = 29,
  MT_RIGHT_ARROW = 26,
};

enum : uint8_t { MIF_SEPARATOR = 0x01 };

struct MenuItem {
  MenuItem* next;
  Rect rect;
  char* text;  // the mark column first; refreshes write the mark into it
  uint8_t flags;
  uint8_t disabled;  // 1: dimmed, cannot be chosen
};

struct MenuTitle {
  MenuTitle* next;
  Rect box;   // the pull-down
  Rect rect;  // the title in the bar
  const char* text;  // the long title
  MenuItem* firstItem;
};

// Where the screen under an open pull-down and its sub-menu is kept.
enum class SaveUnderPlace { None, OffScreen, Expanded, Dos };

struct MenuState {
  MenuTitle* firstTitle;
  int16_t screenWidth;  // of the layout; narrower than 640 takes the short titles
  int16_t barHeight;
  int16_t rowHeight;
  // Save-under storage: the screen under the open pull-down and under its sub-menu.
  Raster pullDownSave;
  Raster subMenuSave;
  SaveUnderPlace savePlace;
  // While menus are tracked.
  MenuTitle* openTitle;
  MenuTitle* invertedTitle;  // left inverted until the chosen command has run
  MenuItem* highlightItem;
  int highlightSub;  // 1.., 0 = none
  bool subOpen;
  Rect subBox;
  int subCount;
  uint16_t lastCommand;  // 0 = none
};

extern MenuState menuState;

// The static menu tree, rebuilt from its texts (marks back to their unrefreshed form).
void menuTreeBuild();
// Title n (from 1), item n of a title (from 1); null past the end.
MenuTitle* menuTitleAt(int number);
MenuItem* menuItemAt(const MenuTitle& title, int number);
int menuTitleNumber(const MenuTitle& title);
int menuItemNumber(const MenuTitle& title, const MenuItem& item);
// The item of a command code (title = code / 256, item = code & 15); null when none.
MenuItem* menuItemOf(uint16_t code);

// Sub-items of an item: the count, and the text of sub-item n (from 1) up to its end
// ("\\" or the text's end).
int menuSubCount(const MenuItem& item);
const char* menuSubText(const MenuItem& item, int number);
// The end of the item's own text: its first "\\" or its end.
const char* menuItemTextEnd(const char* text);
