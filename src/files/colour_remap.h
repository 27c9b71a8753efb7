// The "mISc." menu's commands that rewrite colour indexes instead of the palette: the
// background and foreground colours exchanged, or the background replaced by the
// foreground, in the picture or the custom brush; and the picture or the brush remapped to
// the nearest colours of the current palette from the palette it was made with (the
// palette before the last palette change, slot 'o'; the brush's own, slot 'b').
#pragma once

#include <cstdint>

#include "display/palette.h"

// Every pixel of the picture becomes map[pixel], in the page file too when it lives there.
void remapPicturePixels(const uint8_t* map);
// map[i] = the entry of `to` nearest to from[i], for the colour count of the layout.
void nearestColourMap(const PaletteEntry* from, const PaletteEntry* to, uint8_t* map);

void commandExchangeColours(uint16_t code);  // the picture or the brush
void commandReplaceBackground(uint16_t code);
void commandRemapPicture(uint16_t code);
void commandRemapBrush(uint16_t code);
