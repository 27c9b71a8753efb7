// Where the menus go on the screen of a format: titles in the bar, pull-downs kept on the
// screen, items and sub-menus, and the storage for the screen under an open pull-down.
#pragma once

#include "input/menu_records.h"
#include "raster/rect.h"

struct MenuScreen {
  int width;
  int height;
  int bitsPerPixel;  // of one plane
  int planes;
  int pixelsPerByte;
};

// 12 on screens under 348 lines and on 4-bit one-plane screens, else 16.
int menuBarHeightFor(int screenHeight, int bitsPerPixel, int planes);
// Bar and item row heights, title rectangles, pull-down boxes and item rectangles.
void menuLayoutGeometry(const MenuScreen& screen);
// Rebuilds the tree and lays it out for the current screen, then takes the save-under
// storage: off-screen video memory, expanded memory, or DOS blocks; fatal when none.
void menuLayout();
// Frees the save-under storage (shut-down).
void menuRelease();

const char* menuTitleShown(const MenuTitle& title);
// The sub-menu box of an item with sub-items: beside the item's right end, or beside its
// left end when it would pass the right screen edge.
Rect menuSubBox(const MenuItem& item);
