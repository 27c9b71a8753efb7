// Flips and quarter turns of the custom brush (x, y, z and "180 dEGREEz"); a base copy held
// for a transform family is flipped and turned with it, so that its size changes and turns
// follow.
#pragma once

#include <cstdint>

void flipBrushHorizontal();
void flipBrushVertical();
// Clockwise: the old top-left pixel becomes the top-right one.
void rotateBrush90();

void commandFlip(uint16_t code);
void commandRotate(uint16_t code);  // 90 or 180 degrees
