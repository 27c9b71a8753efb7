// Inside the menus: drawing the bar, the pull-downs and sub-menus and their highlights.
#pragma once

#include "input/menu_records.h"

void drawMenuBar();
// The title's rectangle in the bar inverted (again).
void invertTitle(const MenuTitle& title);
// Saves the screen under the box and its shadow, then draws the pull-down.
void openPullDown(const MenuTitle& title);
void closePullDown(const MenuTitle& title);
void invertItem(const MenuItem& item);
// The item's sub-menu in menuState.subBox, saved and drawn the same way.
void openSubMenu(const MenuItem& item);
void closeSubMenu();
// Row n (from 1) of the open sub-menu inverted.
void invertSubItem(int number);
// Where sub-item n (from 1) of the open sub-menu lies.
Rect subItemRect(int number);
