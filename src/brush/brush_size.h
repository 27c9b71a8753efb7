// Size changes of the brush: halve, double and the steps. The custom brush is always
// resampled from its base copy, so halving then doubling gives its pixels back; with a
// built-in brush halving and doubling both ways choose the built-in size instead.
#pragma once

#include <cstdint>

// scaleX times a / b, scaleY times c / d, the brush rebuilt from the base copy.
void resizeBrush(int a, int b, int c, int d);

// The halve and double commands (h, H, X, Y and the menu's width and height items).
void commandHalve(uint16_t code);
void commandDouble(uint16_t code);
// "+"/"=" larger, "-"/"_" smaller: the custom brush by 12/11 (6/5 with Shift); otherwise
// the built-in brush's size keys.
void commandBrushStep(uint16_t code);
