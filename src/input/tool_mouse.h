// The page view's mouse call: positions become page points (scroll, grid, Shift lock) and
// codes become the current tool's callbacks at fixed moments.
#pragma once

#include <cstdint>

// code: MOUSE_* of screen_regions.h; x, y relative to the page view; modifiers: MOD_*.
void toolMouse(int code, int button, int16_t x, int16_t y, uint8_t modifiers);
