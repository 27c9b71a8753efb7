// The colour indicator above the palette panel: the background colour around a box of the
// foreground colour.
#pragma once

void colourIndicatorDraw();
// The indicator with other colours while a palette pop-up is open; with mix >= 0 the
// foreground box shows the half-and-half mix of fg and mix.
void colourIndicatorPreview(int fg, int bg, int mix);
