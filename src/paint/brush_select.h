// Choosing the brush: building a built-in code, the custom brush, the size keys.
#pragma once

#include "paint/brush.h"

// Builds `code` and makes it current; the code already built does nothing, the custom
// brush code does nothing while there is no custom brush.
void selectBrush(BrushCode code);
// The brush the user asks for (selector, keys): remembered, then selected. Choosing the
// custom brush during continuous freehand turns it into dotted freehand, and a built-in
// brush back.
void requestBrush(BrushCode code);
// The requested brush again after colours, anti-alias or the fill type changed; forced
// builds the same code once more.
void rebuildBrush(bool forced);
// The brush-size keys on a built-in brush: one size larger or smaller (quarter pixels
// first under anti-alias).
void brushSizeKey(bool larger);
// The code the size keys move to from `code` (fineSize is updated); `code` itself when
// the key does nothing.
BrushCode nextSizeCode(BrushCode code, bool larger, bool antiAlias, int8_t& fineSize);

// The handle of b by the "bRUSh hANDLe" rule: the centre, or the bottom-right pixel.
void applyHandleRule(Brush& b);

// The custom brush's image and mask released (a new one is about to be made).
void customBrushFree();
// Everything the brushes hold released (the end of a screen format).
void brushesRelease();
// Released, and the brush state back as at the start of a run.
void brushesReset();
