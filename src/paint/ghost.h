// The ghost: the brush drawn under the pointer between strokes, with the screen under it
// kept so that it can be taken away again.
#pragma once

#include "paint/brush.h"

void showGhost(Brush& brush);
void hideGhost(Brush& brush);
// The current brush's ghost to (x, y) in one screen update; the area is notified.
void moveGhost(int x, int y);
inline bool ghostShown(const Brush& brush) { return brush.flags & BF_GHOST_SHOWN; }
