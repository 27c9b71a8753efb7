// The technique menu's painting modes and Multi-Cycle, and the miscellaneous menu's
// effect switches, with their check and radio marks.
#pragma once

#include <cstdint>

// The technique menu items 0x401-0x407 (F1-F7).
void commandPaintMode(uint16_t code);
bool paintModeChosen(uint16_t code);
// 0x408 (M), 0x704-0x706 (Alt-A, Alt-R, Alt-T).
void commandModeSwitch(uint16_t code);
bool modeSwitchOn(uint16_t code);
