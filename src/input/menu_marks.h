// Check and radio marks and the enabled state of menu items, by command code.
#pragma once

#include <cstdint>

// Writes the item's mark (check or radio; items without a mark column keep theirs).
void setMark(bool on, uint16_t code);
bool itemMarked(uint16_t code);
void enableItem(uint16_t code);
void disableItem(uint16_t code);
// Every mark and enabled state from the program state, through the command table's tests;
// the measuring unit follows its radio items.
void refreshMarks();
