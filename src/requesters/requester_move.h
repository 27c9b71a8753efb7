// Dragging a movable requester by its title bar.
#pragma once

#include "requesters/requester.h"

// A press at the screen point (x, y) in the title bar: an outline follows the pointer
// until release, then the requester moves there, kept inside the page view.
void requesterDrag(Requester& req, int x, int y);
// Moves the open top requester to a new place (same size) and repairs what it uncovered.
void requesterMoveTo(Requester& req, const Rect& to);
