// The page view's screen region: its mouse calls drive the tool state machine, its redraw
// copies the page at the scroll position.
#pragma once

#include "input/screen_regions.h"

extern ScreenRegion pageViewRegion;

// What the view rooms do for the region; null: the page at its origin, copied plainly.
struct PageViewHooks {
  void (*redraw)(const Rect& clip) = nullptr;
};
extern PageViewHooks pageViewHooks;

void pageViewMouse(ScreenRegion& region, int code, int button, int16_t x, int16_t y);
void pageViewRedraw(ScreenRegion& region, const Rect& clip);
