// Inside the input room: the region list and the event loop's memory of the held button,
// shared by the list operations and the event loop.
#pragma once

#include <cstdint>

#include "input/screen_regions.h"

struct RegionList {
  ScreenRegion* head = nullptr;
  ScreenRegion* current = nullptr;
  int16_t heldButton = 0;  // BUTTON_*: the button the current region was given
  int16_t lastX = -1;      // the pointer at the end of the last turn
  int16_t lastY = -1;
};
extern RegionList regionList;

// Makes the region under (x, y) current, with leave, enter and (a button being held)
// button-down calls; the arrow shape when no region is there. Answers whether the current
// region changed (or there is none).
bool regionFindUnder(int16_t x, int16_t y);

// A mouse call of the current region at screen point (x, y).
void regionMouseCall(int code, int button, int16_t x, int16_t y);
