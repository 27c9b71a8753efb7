// Inside the requesters: the page view that movable requesters stay in, and repairing the
// screen under the stack.
#pragma once

#include "requesters/requester.h"

Rect pageViewArea();
void keepInsidePageView(Rect& r);
// The main screen through the rectangle hook, then the lowest `levels` requesters that
// meet one of the rectangles drawn again; true when one was.
bool repairUnder(const Rect* rects, int count, int levels);
// The whole screen through its hook, then every open requester.
void redrawScreenAndLevels();
