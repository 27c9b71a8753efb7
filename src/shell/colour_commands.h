// The commands of colour cycling and of the Palette submenu of the mISc. menu.
#pragma once

#include <cstdint>

void toggleCycling(uint16_t code);
bool cyclingOn(uint16_t code);
void restorePalette(uint16_t code);
void defaultPalette(uint16_t code);
void paletteOfBrush(uint16_t code);
// The palette requester: the menu item and p on its palette page, the toolbox's range
// selector (right button, through its hook) on its gradient page.
void paletteDialog(uint16_t code);
void paletteRequesterHookInstall();
