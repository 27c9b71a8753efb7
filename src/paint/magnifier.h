// The magnified view and the splitter: their screen regions, switching the magnifier on
// and off, its factor, and the enlarged copy of what the working surface shows.
#pragma once

#include "input/screen_regions.h"
#include "raster/rect.h"

void magnifierOn(int x, int y);
void magnifierOff();
// n = 1 switches the magnifier off; 2..24 sets the factor, centred on (x, y).
void setMagFactor(int n, int x, int y);
// The page rectangle, enlarged from the working surface into the magnified view.
void refreshMagnified(const Rect& pageRect);
void drawSplitter();
// The two regions at the views' places, over the page view's (while the magnifier is on).
void magnifierPlaceRegions();
// Both regions out of the event loop's list.
void magnifierRegionsRemove();
// The magnified view's screen region (in the event loop's list while the magnifier is on).
ScreenRegion& magnifiedViewRegion();
// A mouse call of the magnified view is running.
bool magnifierRegionCurrent();
