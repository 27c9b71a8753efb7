// The page side of a pending clear with the stencil or the fixed background.
#pragma once

#include <cstdint>

// The page filled with the colour except where the stencil protects; false (nothing done)
// when the stencil is not in use.
bool clearUnderStencil(uint16_t colour);
// The fixed background into the page (outside the stencil when it is on) and the committed
// foreground mask cleared there.
void clearToBackground();
