// Drawing the toolbox, the palette panel and their pop-ups on the screen raster, with the
// pointer kept off the area: rectangles, outlines and one-colour pictures.
#pragma once

#include <cstdint>

#include "raster/raster.h"
#include "raster/rect.h"

// The interface's two colours: the first and the last of the palette, which the palette
// keeps apart.
int inkColour();
int paperColour();

void drawFill(const Rect& r, int colour);
// Exclusive-or with the paper colour: ink and paper change places; drawn again, it goes.
void drawInvert(const Rect& r);
void drawFrame(const Rect& r, int colour);
// A complement outline `thickness` pixels wide inside r; drawn again, it goes.
void drawXorFrame(const Rect& r, int thickness);

// A one-colour picture: rows of '#' (ink) and other characters (left alone).
struct Art {
  const char* const* rows;
  int16_t width;
  int16_t height;
};
// Centred in `box`; every pixel doubled horizontally with doubleWidth.
void drawArt(const Art& art, const Rect& box, int ink, bool doubleWidth);

// A 16 x 8 tile (one word a row, leftmost pixel in bit 15) repeated over r from its
// top-left corner: set bits in fg, clear bits in bg.
void drawTile(const uint16_t* tile, const Rect& r, int fg, int bg);
// Text in the 8 x 8 font, ink on paper, starting at the byte column that holds x.
void drawText(const char* text, int x, int y);

// The screen under a pop-up, put back when it closes.
struct SavedArea {
  Raster raster;
  Rect rect;
  bool saved = false;
};
// False when there is no memory for it: the caller redraws instead.
bool saveArea(SavedArea& area, const Rect& r);
void restoreArea(SavedArea& area);
