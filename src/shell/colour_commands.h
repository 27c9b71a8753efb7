// The commands of colour cycling and of the Palette submenu of the mISc. menu.
#pragma once

#include <cstdint>

void toggleCycling(uint16_t code);
bool cyclingOn(uint16_t code);
void restorePalette(uint16_t code);
void defaultPalette(uint16_t code);
void paletteOfBrush(uint16_t code);
