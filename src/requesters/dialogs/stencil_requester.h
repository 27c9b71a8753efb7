// The make-stencil requester: a swatch for every colour, ticks on the protected ones; a
// click on a swatch or on the picture toggles a colour, dragging carries the new state on.
// Also the commands that open it: "sTENCIl oN" (and `) and "mAKe".
#pragma once

#include <cstdint>

void stencilRequester();
void commandStencilOn(uint16_t code);
void commandMakeStencil(uint16_t code);
void stencilRequesterFree();
