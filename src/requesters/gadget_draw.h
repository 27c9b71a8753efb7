// Drawing a requester and its gadgets on the screen, where the requester's rectangle lies.
#pragma once

#include "requesters/requester.h"

// A gadget's rectangle on the screen.
Rect gadgetOnScreen(const Requester& req, const Gadget& g);
Rect onScreen(const Requester& req, const Rect& relative);

// Frame, title bar, body and every gadget, then the after-redraw hook.
void drawRequester(Requester& req);
void drawGadget(Requester& req, Gadget& g);
// The title bar alone, in the present requesterColours.
void drawTitleBar(const Requester& req);
// A button, radio button or check box shown pressed (inverted inside) or not.
void drawPressed(Requester& req, Gadget& g, bool pressed);
