// Picking up part of the picture as the custom brush: a rectangle, or the inside of a
// freehand outline. The pixels come from the working surface, so painting not yet
// committed is picked up too; the background colour at the time becomes transparent.
#pragma once

#include "paint/brush.h"
#include "raster/rect.h"

enum : int {
  PICK_UP_DONE = 0,
  PICK_UP_NO_MEMORY = 1,
  PICK_UP_TOO_LARGE = 2,  // 65,001 bytes or more a plane
  PICK_UP_EMPTY = 3,      // nothing of it inside the page view
};

// The brush's image from a screen rectangle (clipped to the page view), its handle at
// (hx, hy), its mask from the background colour.
int pickUp(Brush& brush, const Rect& screenRect, int hx, int hy);

// The custom brush from a page rectangle, as the pick-up tools' release does it up to the
// brush becoming current: the alert and a built-in brush again on failure, the handle, the
// palette and ranges of the brush kept. Answers pickUp's code.
int pickUpRectangle(const Rect& pageRect);
// The picked-up brush made current with dotted freehand to paint it, in Paint mode (Replace
// for the pick-up tools of the second picture); a right-button pick-up cuts the pixels out.
void finishPickUp(bool replace);

// The freehand-outline pick-up from the closed outline's points (page coordinates): the
// bounding box picked up, everything outside the outline made transparent.
void pickUpOutline(const Point* points, int n, bool replace);
