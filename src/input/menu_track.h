// Inside the menus: the interaction of menuTrack, one pointer position at a time.
#pragma once

#include <cstdint>

// Follows the pointer: opens the pull-down of the title under it, highlights the item or
// sub-item under it, closes what it left.
void menuTrackPointer(int x, int y);
// The button was released: closes the pull-down and answers the highlighted command, or
// 0; a chosen command's title stays inverted until the command has run.
uint16_t menuTrackRelease();
