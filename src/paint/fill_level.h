// The level-and-contrast fill (kind 4): every pixel's colour becomes the palette colour
// nearest to it with each channel scaled by the contrast and moved by the level, through a
// cache of one answer per colour that forgets when level, contrast or the palette change.
#pragma once

#include <cstdint>

// Colour c under level and contrast (each 0..200; 100 and 100 change nothing).
uint8_t levelColour(int c, int level, int contrast);
// The n pixels in place.
void levelColours(uint8_t* pixels, int n);
// The palette changed: the remembered answers are forgotten.
void levelCacheForget();
